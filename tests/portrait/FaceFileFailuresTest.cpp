/*
 * Checks how the face and picture readers and writers fail. The cases cover a registry with no
 * installation folder, missing game files, header fields with the high bit set, files shorter than
 * the block read, a negative list position and a critical-hit number written past the end. Each
 * test lays out files where pathOf says the code will look, then calls the portrait functions with
 * the fixture's build and registry. Errors must arrive as typed exceptions naming the registry
 * value or path, and files must keep their length.
 */
#include "GameInstallFixture.h"

#include "platform/FileError.h"
#include "portrait/FaceArchive.h"
#include "portrait/InstallFolderMissing.h"
#include "portrait/PreviewBitmap.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace portrait;

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameFile = GameInstallFixture::GameFile;

using FaceFileFailures = GameInstallFixture;

// The pixels of a bitmap, after its 54-byte header.
Bytes pixelsOf(const BitmapFile& bitmap)
{
    return {bitmap.begin() + 54, bitmap.end()};
}

TEST_F(FaceFileFailures, MissingInstallFolderNamesTheRegistryValue)
{
    // A registry file that nothing has written, so locating the installation folder fails before
    // any game file is opened.
    platform::IniRegistry withoutInstallFolder(scratchFolder() / "hkcu.ini");
    // One access for each way into the game files through the registry, and each must throw
    // InstallFolderMissing.
    const std::vector<std::function<void()>> gameFileAccesses = {
        [&] { previewOfGameFace(build, withoutInstallFolder, FaceCategory::Historical, 0); },
        [&] { FaceArchive::ofInstalledGame(build, withoutInstallFolder).setCritPictureNumber(0, 1); },
        [&] { previewOfCritPicture(build, withoutInstallFolder, 0); },
    };
    for (const auto& access : gameFileAccesses) {
        try {
            access();
            // Reached only if the access returned; any exception other than InstallFolderMissing
            // escapes and fails the test.
            ADD_FAILURE() << "a game file was located without an installation folder";
        } catch (const InstallFolderMissing& error) {
            EXPECT_EQ(error.valuePath(), build.InstallInfoValuePath);
            // Both the stored value path and the message text must name the value.
            EXPECT_NE(std::string(error.what()).find(build.InstallInfoValuePath), std::string::npos);
        }
    }
}

// Reads and writes of a file that is not there fail with its path, and a
// write never creates the file.
struct MissingFileCase {
    const char* name;
    // Names the fixture file whose path the error must carry and which must still be absent
    // afterwards.
    GameFile file;
    std::function<void(const BuildSettings&, const platform::Registry&)> access;
};

void PrintTo(const MissingFileCase& access, std::ostream* out)
{
    *out << access.name;
}

class MissingFiles : public GameInstallFixture, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(MissingFiles, FailWithThePathAndCreateNothing)
{
    const MissingFileCase& access = GetParam();
    const auto path = pathOf(access.file);
    // The folder exists, so that the path is resolved in the spelling the fixture uses.
    std::filesystem::create_directories(path.parent_path());

    try {
        access.access(build, registry);
        // Reached only when the access returned normally; other exception types escape and fail
        // the test.
        ADD_FAILURE() << "no error for the missing " << path;
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
    // Checked whatever happened above, so a write that created the file before failing is still
    // caught.
    EXPECT_FALSE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    FaceFiles, MissingFiles,
    ::testing::Values(
        MissingFileCase{"PreviewGameFace", GameFile::FaceArchive,
                        [](const BuildSettings& build, const platform::Registry& registry) {
                            previewOfGameFace(build, registry, FaceCategory::Historical, 0);
                        }},
        MissingFileCase{"WriteGameFaceCritNumber", GameFile::FaceArchive,
                        [](const BuildSettings& build, const platform::Registry& registry) {
                            FaceArchive::ofInstalledGame(build, registry).setCritPictureNumber(0, 1);
                        }},
        MissingFileCase{"ReadAddedFaceHeader", GameFile::AddedFace,
                        [](const BuildSettings& build, const platform::Registry& registry) {
                            testAddedFaceFile(build, registry).header();
                        }},
        MissingFileCase{"WriteAddedFaceCritNumber", GameFile::AddedFace,
                        [](const BuildSettings& build, const platform::Registry& registry) {
                            testAddedFaceFile(build, registry).setCritPictureNumber(0, 1);
                        }},
        MissingFileCase{"PreviewAddedFace", GameFile::AddedFace,
                        [](const BuildSettings& build, const platform::Registry& registry) {
                            previewOfAddedFace(build, registry, GameInstallFixture::AddedFaceFileName, 0);
                        }},
        MissingFileCase{"PreviewCritPicture", GameFile::ResourceArchive,
                        [](const BuildSettings& build, const platform::Registry& registry) {
                            previewOfCritPicture(build, registry, 0);
                        }}),
    [](const ::testing::TestParamInfo<MissingFileCase>& info) { return std::string(info.param.name); });

TEST_F(FaceFileFailures, AddedFaceHeaderHoldsSignedLittleEndianNumbers)
{
    // Bytes 8–9 read little-endian as 0x0BB8, which is 3000; bytes 12–13 give 0x8001, which is
    // 32769 unsigned but -32767 as a signed 16-bit number.
    makeSparseFile(pathOf(GameFile::AddedFace), 100, {{8, 0xB8}, {9, 0x0B}, {12, 0x01}, {13, 0x80}});

    const AddedFaceFileHeader header = testAddedFaceFile(build, registry).header();

    EXPECT_EQ(header.firstFaceNumber, 3000);
    EXPECT_EQ(header.faceCount, -32767);
}

TEST_F(FaceFileFailures, FaceOfAFileTooShortToHoldItIsBlack)
{
    // Added face 0 begins at byte 324 (face 1 is at 173148 and face 2 at 345972, a stride of
    // 172824), so none of its pixels lie in this 100-byte file and the whole block must be zero.
    makeSparseFile(pathOf(GameFile::AddedFace), 100, {{99, 0xFF}});

    const BitmapFile bitmap = previewOfAddedFace(build, registry, AddedFaceFileName, 0);

    EXPECT_EQ(pixelsOf(bitmap), Bytes(FacePixelBlockSize, 0));
}

TEST_F(FaceFileFailures, FaceCutShortByTheEndOfTheFileIsBlackFromThere)
{
    // The file ends ten bytes into face 0's block with its tenth byte marked, so those ten bytes
    // are kept and the rest of the block is zero.
    makeSparseFile(pathOf(GameFile::FaceArchive), FaceDataStart + 10, {{FaceDataStart + 9, 0x77}});

    const BitmapFile bitmap = previewOfGameFace(build, registry, FaceCategory::Historical, 0);

    Bytes expected(FacePixelBlockSize, 0);
    expected[9] = 0x77;
    EXPECT_EQ(pixelsOf(bitmap), expected);
}

TEST_F(FaceFileFailures, NegativePositionIsRefusedRatherThanReadFromTheListBefore)
{
    // The file is long enough for 800 entries, so a refusal cannot come from a short file.
    // Alternate position 0 is entry 765, so position -1 would land on entry 764, the last
    // historical face, and out_of_range must be thrown instead.
    makeSparseFile(pathOf(GameFile::FaceArchive), FaceDataStart + FaceEntryStride * 800, {});

    EXPECT_THROW(previewOfGameFace(build, registry, FaceCategory::Alternate, -1), std::out_of_range);
}

}  // namespace

namespace {

TEST_F(FaceFileFailures, CritNumberPastTheEndIsRefusedAndTheFileKeepsItsLength)
{
    const auto path = pathOf(GameFile::AddedFace);
    // The byte for face 0 lies beyond these 20 bytes, so the write must fail rather than extend
    // the file.
    makeSparseFile(path, 20, {});
    EXPECT_THROW(testAddedFaceFile(build, registry).setCritPictureNumber(0, 5), platform::FileError);
    // The size check shows that the failed write did not grow the file, even partly.
    EXPECT_EQ(std::filesystem::file_size(path), 20u);
}

}  // namespace
