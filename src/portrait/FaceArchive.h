#pragma once

#include "settings/BuildSettings.h"
#include "platform/Registry.h"
#include "portrait/FaceCategory.h"
#include "portrait/FileLayout.h"

#include <cstdint>
#include <filesystem>

namespace portrait {

// Where the faces' pixels begin: entry e lies at FaceDataStart + FaceEntryStride × e.
inline constexpr std::uint64_t FaceDataStart = 61644;
// The entries run in the order of the three lists of game faces: the 765
// historical faces first, then the 25 alternate faces, then the 174 faces
// for new officers.
inline constexpr int AlternateFaceFirstEntry = 765;
inline constexpr int NewOfficerFaceFirstEntry = 790;

// The game's face archive, Media\face\san11face00.fce in the installation
// folder. Two indexes meet in it: a face's pixels are found by its position in
// its list, its critical-hit number by its face number.
//
// The object holds only the path; every access opens the file and closes it
// again. A missing or unreadable file throws platform::FileError.
class FaceArchive {
public:
    explicit FaceArchive(std::filesystem::path path);
    // The archive of the installed game, its path built afresh from the registry.
    // Throws InstallFolderMissing when the registry does not hold the folder.
    static FaceArchive ofInstalledGame(const BuildSettings& build, const platform::Registry& registry);

    // Reads the face at `position` of the historical, alternate or new-officer
    // list; what lies past the end of the file reads as zero (black).
    // FaceCategory::Added throws std::invalid_argument: those faces lie in the
    // player's files.
    void readFacePixels(FaceCategory category, int position, FacePixels out) const;

    // The critical-hit picture chosen for face number `faceNumber`. An
    // archive too short to hold that byte throws platform::FileError.
    std::uint8_t critPictureNumber(int faceNumber) const;
    // Changes that one byte and nothing else.
    void setCritPictureNumber(int faceNumber, std::uint8_t picture);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace portrait
