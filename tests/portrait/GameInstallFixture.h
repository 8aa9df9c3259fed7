#pragma once

#include "settings/BuildSettings.h"
#include "platform/Registry.h"
#include "portrait/AddedFaceFile.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

// A made-up installation of the game in a throw-away home: a registry that
// names the installation folder and the Documents folder, and a helper that
// creates sparse game and face files with bytes written only where a test looks.
class GameInstallFixture : public ::testing::Test {
public:
    enum class GameFile { FaceArchive, AddedFace, ResourceArchive };
    // The one player face file the tests use.
    static constexpr std::string_view AddedFaceFileName = "San11Face01.fce";

protected:
    GameInstallFixture();

    struct Marker {
        std::uint64_t offset;
        std::uint8_t value;
    };
    // A file of `size` bytes, zero except for the markers; the disk stores only
    // the markers, so files of gigabytes cost nothing.
    static void makeSparseFile(const std::filesystem::path& file, std::uint64_t size,
                               std::initializer_list<Marker> markers);

    // Where the file lies in the made-up installation. The player face file's
    // folder is spelled as the image settings window creates it ("FaceData").
    std::filesystem::path pathOf(GameFile file) const;
    // A folder of its own inside the home, for tests that need one.
    std::filesystem::path scratchFolder() const;

    testing_support::TestHome home;
    const BuildSettings& build = velmoraSettings();
    platform::IniRegistry& registry = home.registry();
};

// The player face file the tests use, found as the windows find it.
portrait::AddedFaceFile testAddedFaceFile(const BuildSettings& build, const platform::Registry& registry);
