#include "GameInstallFixture.h"

#include "settings/BitmapHeaders.h"
#include "portrait/AddedFaceFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/PreviewBitmap.h"
#include "portrait/ResourceArchive.h"

#include <iterator>
#include <vector>

using namespace portrait;

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameFile = GameInstallFixture::GameFile;

// The two headers as a BMP reader sees them, written out byte by byte.
const Bytes ExpectedFaceHeader = {
    0x42, 0x4D, 0x36, 0xA3, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00,  // file header
    0x28, 0x00, 0x00, 0x00,  // info header size 40
    0xF0, 0x00, 0x00, 0x00,  // width 240
    0x10, 0xFF, 0xFF, 0xFF,  // height -240: top row first
    0x01, 0x00, 0x18, 0x00,  // 1 plane, 24 bits per pixel
    0x00, 0x00, 0x00, 0x00,  // uncompressed
    0x00, 0xA3, 0x02, 0x00,  // 172800 bytes of pixels
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
const Bytes ExpectedCritPictureHeader = {
    0x42, 0x4D, 0x36, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00,  // file header
    0x28, 0x00, 0x00, 0x00,  // info header size 40
    0x00, 0x02, 0x00, 0x00,  // width 512
    0x00, 0xFE, 0xFF, 0xFF,  // height -512: top row first
    0x01, 0x00, 0x20, 0x00,  // 1 plane, 32 bits per pixel
    0x00, 0x00, 0x00, 0x00,  // uncompressed
    0x00, 0x00, 0x10, 0x00,  // 1048576 bytes of pixels
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

Bytes headerOf(const BitmapFile& bitmap)
{
    return {bitmap.begin(), bitmap.begin() + 54};
}

TEST(BitmapHeaders, HoldTheFieldsOfATopDownBitmap)
{
    const auto face = resources::toBytes(resources::FaceBitmapHeader);
    const auto critPicture = resources::toBytes(resources::CritPictureBitmapHeader);

    EXPECT_EQ(Bytes(face.begin(), face.end()), ExpectedFaceHeader);
    EXPECT_EQ(Bytes(critPicture.begin(), critPicture.end()), ExpectedCritPictureHeader);
}

using PreviewBitmap = GameInstallFixture;

// The first pixel's blue and green bytes follow the header directly, and the
// last pixel byte ends the bitmap.
TEST_F(PreviewBitmap, GameFaceIsTheHeaderFollowedByTheFacePixels)
{
    const std::uint64_t alternate0 = FaceDataStart + FaceEntryStride * AlternateFaceFirstEntry;
    makeSparseFile(pathOf(GameFile::FaceArchive), alternate0 + FacePixelBlockSize,
                   {{alternate0, 0x11}, {alternate0 + 1, 0x22}, {alternate0 + FacePixelBlockSize - 1, 0x33}});

    const BitmapFile bitmap = previewOfGameFace(build, registry, FaceCategory::Alternate, 0);

    ASSERT_EQ(bitmap.size(), 172854u);
    EXPECT_EQ(headerOf(bitmap), ExpectedFaceHeader);
    EXPECT_EQ(bitmap[54], 0x11);
    EXPECT_EQ(bitmap[55], 0x22);
    EXPECT_EQ(bitmap.back(), 0x33);
}

TEST_F(PreviewBitmap, AddedFaceComesFromItsPlaceInThePlayersFile)
{
    const std::uint64_t face2 = AddedFaceDataStart + FaceEntryStride * 2;
    makeSparseFile(pathOf(GameFile::AddedFace), face2 + 1, {{face2, 0x44}});

    const BitmapFile bitmap = previewOfAddedFace(build, registry, AddedFaceFileName, 2);

    ASSERT_EQ(bitmap.size(), 172854u);
    EXPECT_EQ(headerOf(bitmap), ExpectedFaceHeader);
    EXPECT_EQ(bitmap[54], 0x44);
}

TEST_F(PreviewBitmap, CritPictureIsTheHeaderFollowedByThePicturePixels)
{
    const std::uint64_t picture61 = CritPictureDataStart + CritPictureStride * 61;
    makeSparseFile(pathOf(GameFile::ResourceArchive), picture61 + CritPicturePixelBlockSize,
                   {{picture61, 0x55}, {picture61 + CritPicturePixelBlockSize - 1, 0x66}});

    const BitmapFile bitmap = previewOfCritPicture(build, registry, 61);

    ASSERT_EQ(bitmap.size(), 1048630u);
    EXPECT_EQ(headerOf(bitmap), ExpectedCritPictureHeader);
    EXPECT_EQ(bitmap[54], 0x55);
    EXPECT_EQ(bitmap.back(), 0x66);
}

// Runs in another current folder and returns to the previous one afterwards.
class CurrentFolderOverride {
public:
    explicit CurrentFolderOverride(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderOverride() { std::filesystem::current_path(previous_); }
    CurrentFolderOverride(const CurrentFolderOverride&) = delete;
    CurrentFolderOverride& operator=(const CurrentFolderOverride&) = delete;

private:
    std::filesystem::path previous_;
};

// A player's own "~.tmp" in the current folder survives every preview, and
// no other file appears beside it.
TEST_F(PreviewBitmap, LeavesTheCurrentFolderAlone)
{
    makeSparseFile(pathOf(GameFile::FaceArchive), 1000, {});
    makeSparseFile(pathOf(GameFile::AddedFace), 1000, {});
    makeSparseFile(pathOf(GameFile::ResourceArchive), 1000, {});
    const auto currentFolder = scratchFolder();
    const Bytes playersFile = {'m', 'i', 'n', 'e'};
    testing_support::writeFile(currentFolder / "~.tmp", playersFile);
    const CurrentFolderOverride insideIt(currentFolder);

    previewOfGameFace(build, registry, FaceCategory::Historical, 0);
    previewOfAddedFace(build, registry, AddedFaceFileName, 0);
    previewOfCritPicture(build, registry, 0);

    const auto entries = std::distance(std::filesystem::directory_iterator(currentFolder),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(testing_support::readFile(currentFolder / "~.tmp"), playersFile);
}

}  // namespace
