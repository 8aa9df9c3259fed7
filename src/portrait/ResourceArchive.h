#pragma once

#include "settings/BuildSettings.h"
#include "platform/Registry.h"
#include "portrait/FileLayout.h"

#include <cstdint>
#include <filesystem>

namespace portrait {

// Where the critical-hit pictures begin: picture i lies at
// CritPictureDataStart + CritPictureStride × i.
inline constexpr std::uint64_t CritPictureDataStart = 107481216;
// From one picture's pixels to the next: the block and 24 bytes the program leaves alone.
inline constexpr std::uint64_t CritPictureStride = 1048600;

// The game's resource archive, Media\san11res.bin in the installation folder.
// Only its 62 critical-hit pictures are read; nothing is ever written.
//
// The object holds only the path; every read opens the file and closes it
// again. A missing or unreadable file throws platform::FileError.
class ResourceArchive {
public:
    explicit ResourceArchive(std::filesystem::path path);
    // The archive of the installed game, its path built afresh from the registry.
    // Throws InstallFolderMissing when the registry does not hold the folder.
    static ResourceArchive ofInstalledGame(const BuildSettings& build, const platform::Registry& registry);

    // Reads picture i; what lies past the end of the file reads as zero (black).
    void readCritPicturePixels(int picture, CritPicturePixels out) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace portrait
