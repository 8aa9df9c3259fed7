#include "GameInstallFixture.h"

#include "portrait/AddedFaceFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/ResourceArchive.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace portrait;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Read = std::function<Bytes(const BuildSettings&, const platform::Registry&)>;
using GameFile = GameInstallFixture::GameFile;

// One access and the place in its file where it must land. Each access finds
// its file through the registry, as the windows do.
struct OffsetCase {
    const char* name;
    GameFile file;
    std::uint64_t offset;
    Read read;
};

void PrintTo(const OffsetCase& access, std::ostream* out)
{
    *out << access.name;
}

std::string caseName(const ::testing::TestParamInfo<OffsetCase>& info)
{
    return info.param.name;
}

Read gameFace(FaceCategory category, int position)
{
    return [=](const BuildSettings& build, const platform::Registry& registry) {
        Bytes block(FacePixelBlockSize);
        FaceArchive::ofInstalledGame(build, registry).readFacePixels(category, position, FacePixels(block));
        return block;
    };
}

Read addedFace(int face)
{
    return [=](const BuildSettings& build, const platform::Registry& registry) {
        Bytes block(FacePixelBlockSize);
        testAddedFaceFile(build, registry).readFacePixels(face, FacePixels(block));
        return block;
    };
}

Read critPicture(int picture)
{
    return [=](const BuildSettings& build, const platform::Registry& registry) {
        Bytes block(CritPicturePixelBlockSize);
        ResourceArchive::ofInstalledGame(build, registry).readCritPicturePixels(picture, CritPicturePixels(block));
        return block;
    };
}

Read gameFaceCritNumber(int faceNumber)
{
    return [=](const BuildSettings& build, const platform::Registry& registry) {
        return Bytes{FaceArchive::ofInstalledGame(build, registry).critPictureNumber(faceNumber)};
    };
}

Read addedFaceCritNumber(int face)
{
    return [=](const BuildSettings& build, const platform::Registry& registry) {
        return Bytes{testAddedFaceFile(build, registry).critPictureNumber(face)};
    };
}

// The file ends with the block, and the first and last bytes of the block are
// marked, so a block read from anywhere else shows it.
class PixelBlockOffsets : public GameInstallFixture, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(PixelBlockOffsets, ReadsTheWholeBlockAtItsOffset)
{
    const OffsetCase& access = GetParam();
    const std::size_t blockSize = access.file == GameFile::ResourceArchive ? CritPicturePixelBlockSize
                                                                           : FacePixelBlockSize;
    makeSparseFile(pathOf(access.file), access.offset + blockSize,
                   {{access.offset, 0xA1}, {access.offset + blockSize - 1, 0xB2}});

    const Bytes block = access.read(build, registry);

    EXPECT_EQ(block.front(), 0xA1);
    EXPECT_EQ(block.back(), 0xB2);
}

INSTANTIATE_TEST_SUITE_P(
    FaceFiles, PixelBlockOffsets,
    ::testing::Values(
        OffsetCase{"HistoricalPosition0", GameFile::FaceArchive, 61644, gameFace(FaceCategory::Historical, 0)},
        OffsetCase{"HistoricalPosition764", GameFile::FaceArchive, 132099180, gameFace(FaceCategory::Historical, 764)},
        // Entry 765, not an entry derived from its face number 1001.
        OffsetCase{"AlternatePosition0", GameFile::FaceArchive, 132272004, gameFace(FaceCategory::Alternate, 0)},
        OffsetCase{"NewOfficerPosition173", GameFile::FaceArchive, 166491156,
                   gameFace(FaceCategory::NewOfficer, 173)},
        OffsetCase{"AddedFace1", GameFile::AddedFace, 173148, addedFace(1)},
        OffsetCase{"AddedFace2", GameFile::AddedFace, 345972, addedFace(2)},
        // The first face whose offset no longer fits a signed 32-bit number.
        OffsetCase{"AddedFace12426", GameFile::AddedFace, 2147511348, addedFace(12426)},
        // The last face a 16-bit face count can announce, beyond 4 GiB.
        OffsetCase{"AddedFace32766", GameFile::AddedFace, 5662751508, addedFace(32766)},
        OffsetCase{"CritPicture0", GameFile::ResourceArchive, 107481216, critPicture(0)},
        OffsetCase{"CritPicture61", GameFile::ResourceArchive, 171445816, critPicture(61)}),
    caseName);

// The byte and its two neighbours are marked differently, so reading a
// neighbour shows.
class CritPictureNumberOffsets : public GameInstallFixture, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(CritPictureNumberOffsets, ReadsTheOneByteAtItsOffset)
{
    const OffsetCase& access = GetParam();
    makeSparseFile(pathOf(access.file), access.offset + 2,
                   {{access.offset - 1, 0xEE}, {access.offset, 42}, {access.offset + 1, 0xEE}});

    EXPECT_EQ(access.read(build, registry), Bytes{42});
}

INSTANTIATE_TEST_SUITE_P(
    FaceFiles, CritPictureNumberOffsets,
    ::testing::Values(OffsetCase{"FaceNumber0", GameFile::FaceArchive, 22, gameFaceCritNumber(0)},
                      // Historical face 833 lies at list position 764: the number goes by face number.
                      OffsetCase{"FaceNumber833", GameFile::FaceArchive, 3354, gameFaceCritNumber(833)},
                      OffsetCase{"FaceNumber2173", GameFile::FaceArchive, 8714, gameFaceCritNumber(2173)},
                      // Goes by the face's place in its file, not by its face number.
                      OffsetCase{"AddedFace2", GameFile::AddedFace, 30, addedFaceCritNumber(2)}),
    caseName);

// Writing a critical-hit number touches that one byte: the file keeps its
// length and every other byte.
struct WriteCase {
    const char* name;
    GameFile file;
    std::uint64_t offset;
    std::function<void(const BuildSettings&, const platform::Registry&, std::uint8_t picture)> write;
};

void PrintTo(const WriteCase& access, std::ostream* out)
{
    *out << access.name;
}

class CritPictureNumberWrites : public GameInstallFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(CritPictureNumberWrites, ChangeExactlyOneByte)
{
    const WriteCase& access = GetParam();
    Bytes original(9000);
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<std::uint8_t>(i * 7 % 251);
    testing_support::writeFile(pathOf(access.file), original);

    access.write(build, registry, 61);

    Bytes expected = original;
    expected[access.offset] = 61;
    EXPECT_EQ(testing_support::readFile(pathOf(access.file)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FaceFiles, CritPictureNumberWrites,
    ::testing::Values(WriteCase{"FaceNumber2173", GameFile::FaceArchive, 8714,
                                [](const BuildSettings& build, const platform::Registry& registry,
                                   std::uint8_t picture) {
                                    FaceArchive::ofInstalledGame(build, registry).setCritPictureNumber(2173, picture);
                                }},
                      WriteCase{"AddedFace2", GameFile::AddedFace, 30,
                                [](const BuildSettings& build, const platform::Registry& registry,
                                   std::uint8_t picture) {
                                    testAddedFaceFile(build, registry).setCritPictureNumber(2, picture);
                                }}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

}  // namespace
