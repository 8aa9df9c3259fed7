/*
 * Reads and writes the game's face archive through its path. Pixels are found from the category's
 * first entry plus the list position. The critical-hit byte is found from the face number alone.
 * Both go through the FileBytes helpers.
 */
#include "portrait/FaceArchive.h"

#include "settings/Locations.h"
#include "portrait/FileBytes.h"
#include "portrait/InstallFolderMissing.h"

#include <stdexcept>
#include <utility>

namespace portrait {
namespace {

// The entry of the first face of a category's list.
std::uint64_t firstEntry(FaceCategory category)
{
    // Added has no entry in the archive. Leaving the switch reaches the throw, and so does any
    // value outside the four enumerators.
    switch (category) {
    case FaceCategory::Historical:
        return 0;
    case FaceCategory::Alternate:
        return AlternateFaceFirstEntry;
    case FaceCategory::NewOfficer:
        return NewOfficerFaceFirstEntry;
    case FaceCategory::Added:
        break;
    }
    throw std::invalid_argument("玩家加入的頭像不在遊戲的頭像檔中");
}

}  // namespace

FaceArchive::FaceArchive(std::filesystem::path path) : path_(std::move(path)) {}

FaceArchive FaceArchive::ofInstalledGame(const BuildSettings& build, const platform::Registry& registry)
{
    return FaceArchive(requireInstalledGameFile(locations::FaceArchivePath(build, registry), build));
}

void FaceArchive::readFacePixels(FaceCategory category, int position, FacePixels out) const
{
    // firstEntry throws for Added before any file is opened. Alternate position 3 is entry 768, at
    // 61644 + 172824 × 768 = 132790476.
    const std::uint64_t listStart = FaceDataStart + FaceEntryStride * firstEntry(category);
    readBlock(path_, recordOffset(listStart, FaceEntryStride, position), out);
}

std::uint8_t FaceArchive::critPictureNumber(int faceNumber) const
{
    // This is a face number, not a list position: face number 12 reads byte 22 + 4 × 12 = 70.
    return readByte(path_, critPictureNumberOffset(faceNumber));
}

void FaceArchive::setCritPictureNumber(int faceNumber, std::uint8_t picture)
{
    writeByte(path_, critPictureNumberOffset(faceNumber), picture);
}

}  // namespace portrait
