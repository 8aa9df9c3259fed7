#pragma once

#include "settings/BuildSettings.h"
#include "platform/Registry.h"
#include "portrait/FileLayout.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace portrait {

// Where the faces' pixels begin: face j lies at AddedFaceDataStart + FaceEntryStride × j.
inline constexpr std::uint64_t AddedFaceDataStart = 324;

// What a player face file says about the faces it holds. Neither value is
// checked: the file's word is taken as it stands.
struct AddedFaceFileHeader {
    std::int16_t firstFaceNumber = 0;  // face number of face 0 of the file
    std::int16_t faceCount = 0;
};

// A face file that the player added to the face-data folder ("San11Face*.fce").
// Face j of the file, 0 ≤ j < faceCount, has the face number
// firstFaceNumber + j, but both its pixels and its critical-hit number are
// found by j alone.
//
// The object holds only the path; every access opens the file and closes it
// again. A missing or unreadable file throws platform::FileError.
class AddedFaceFile {
public:
    explicit AddedFaceFile(std::filesystem::path path);
    // The file named `fileName`, as listed, in this build's face-data folder,
    // its path built afresh from the registry.
    static AddedFaceFile inFaceDataFolder(const BuildSettings& build, const platform::Registry& registry,
                                          std::string_view fileName);

    AddedFaceFileHeader header() const;
    // Reads the pixels of face j; what lies past the end of the file reads as
    // zero (black).
    void readFacePixels(int face, FacePixels out) const;

    // The critical-hit picture chosen for face j of the file. A file too
    // short to hold that byte throws platform::FileError.
    std::uint8_t critPictureNumber(int face) const;
    // Changes that one byte and nothing else.
    void setCritPictureNumber(int face, std::uint8_t picture);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace portrait
