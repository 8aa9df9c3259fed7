/*
 * Checks that previews read from game archives decode in Qt with the expected size and pixel
 * layout. Each test points the test registry's install path at a folder under the test home. It
 * then writes a few known bytes into an otherwise sparse, zero-filled archive and decodes the
 * returned bitmap as BMP.
 */
#include "portrait/PreviewBitmap.h"

#include "support/TestHome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

namespace qtview_tests {
namespace {

// Writes `bytes` at `offset` of a file, which grows sparsely to `size`.
void putBytes(const std::filesystem::path& file, std::uint64_t size, std::uint64_t offset,
              const std::vector<std::uint8_t>& bytes)
{
    // The file is created before it is sized, because `file_size` needs an existing file.
    std::filesystem::create_directories(file.parent_path());
    if (!std::filesystem::exists(file))
        std::ofstream(file, std::ios::binary);
    // The file only grows, so bytes written by an earlier call at lower offsets survive.
    std::filesystem::resize_file(file, std::max<std::uint64_t>(size, std::filesystem::file_size(file)));
    // Opening with both in and out keeps the existing content instead of truncating it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PreviewDecodeTest : public ::testing::Test {
protected:
    PreviewDecodeTest()
    {
        // The install path ends in a slash, and the archives below are placed under it.
        home.registry().write(build.InstallInfoValuePath, (home.root() / "San11").string() + "/");
    }

    const BuildSettings& build = velmoraSettings();
    testing_support::TestHome home;
};

// Qt reads the bitmaps the way the game stores its pictures: top row first,
// blue before green before red.
TEST_F(PreviewDecodeTest, FaceDecodesTo240By240WithItsRowsTopDown)
{
    constexpr std::uint64_t Face = 61644;
    constexpr std::uint64_t RowBytes = 240 * 3;
    const auto archive = home.root() / "San11" / "Media" / "face" / "san11face00.fce";
    // The first pixel gets bytes 10 20 30, and the first pixel of the last stored row gets 01 02
    // 03.
    putBytes(archive, Face + 172824, Face, {0x10, 0x20, 0x30});
    putBytes(archive, Face + 172824, Face + 239 * RowBytes, {0x01, 0x02, 0x03});

    const auto bitmap = portrait::previewOfGameFace(build, home.registry(), portrait::FaceCategory::Historical, 0);
    const QImage image = QImage::fromData(bitmap.data(), static_cast<int>(bitmap.size()), "BMP");
    ASSERT_EQ(image.size(), QSize(240, 240));
    // Reading byte 0x10 as blue and 0x30 as red shows the bytes are taken in blue, green, red
    // order.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x302010u);
    EXPECT_EQ(image.pixel(0, 239) & 0xFFFFFF, 0x030201u);
    // Every byte not written is zero because the file was only resized, so the neighbouring pixel
    // is black.
    EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0u);
}

TEST_F(PreviewDecodeTest, CriticalHitPictureDecodesTo512By512)
{
    constexpr std::uint64_t Picture = 107481216;
    constexpr std::uint64_t RowBytes = 512 * 4;
    const auto archive = home.root() / "San11" / "Media" / "san11res.bin";
    putBytes(archive, Picture + 1048600, Picture, {0x10, 0x20, 0x30, 0x00});
    // Pixels here take 4 bytes, and the fourth is written as zero and left out of the compared
    // colour.
    putBytes(archive, Picture + 1048600, Picture + 511 * RowBytes, {0x01, 0x02, 0x03, 0x00});

    const auto bitmap = portrait::previewOfCritPicture(build, home.registry(), 0);
    const QImage image = QImage::fromData(bitmap.data(), static_cast<int>(bitmap.size()), "BMP");
    ASSERT_EQ(image.size(), QSize(512, 512));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x302010u);
    EXPECT_EQ(image.pixel(0, 511) & 0xFFFFFF, 0x030201u);
}

}  // namespace
}  // namespace qtview_tests
