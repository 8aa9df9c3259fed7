/*
 * Checks how picture controls in a form view show pictures given as bytes. It covers top-down BMPs
 * built by hand pixel by pixel, JPEGs encoded by Qt, and bytes that clear what is shown. Each test
 * sets a picture on the sample form's control, then reads the pixmap of the QLabel that the view
 * names after that control.
 */
#include "qtview/FormView.h"

#include "SampleForm.h"
#include "support/ScriptedHost.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace qtview_tests {
namespace {

struct Rgb {
    std::uint8_t red, green, blue;
};

// Writes the lowest `width` bytes of `value`, least significant first; for example 54 with width 4
// gives 36 00 00 00.
void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width)
{
    for (int byte = 0; byte < width; ++byte)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

// A 24-bit BMP file whose rows are stored top-down (a negative height), as
// the face previews are.
controls::PictureRef topDownBmp(int width, const std::vector<std::vector<Rgb>>& rows)
{
    const int height = static_cast<int>(rows.size());
    // Rounds each row's byte count up to a multiple of 4; width 2 gives 6 bytes, padded to 8, and
    // width 4 gives exactly 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    // Pixels start right after the 14-byte file header and the 40-byte info header, with no
    // palette between.
    const std::uint32_t pixelOffset = 14 + 40;
    std::vector<std::uint8_t> bytes{'B', 'M'};
    appendLittleEndian(bytes, pixelOffset + stride * height, 4);  // file size
    appendLittleEndian(bytes, 0, 4);                              // reserved
    appendLittleEndian(bytes, pixelOffset, 4);
    appendLittleEndian(bytes, 40, 4);  // info header size
    appendLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    // The height is stored negated so that the first row in `rows` is read as the top row.
    appendLittleEndian(bytes, static_cast<std::uint32_t>(-height), 4);
    appendLittleEndian(bytes, 1, 2);   // planes
    appendLittleEndian(bytes, 24, 2);  // bits per pixel
    appendLittleEndian(bytes, 0, 4);   // no compression
    appendLittleEndian(bytes, static_cast<std::uint32_t>(stride * height), 4);
    for (int unused = 0; unused < 4; ++unused)
        appendLittleEndian(bytes, 0, 4);  // resolution and palette
    for (const std::vector<Rgb>& row : rows) {
        for (const Rgb& pixel : row)
            bytes.insert(bytes.end(), {pixel.blue, pixel.green, pixel.red});
        // Zero bytes fill each row out to the stride, which is 2 extra bytes for a 2-pixel row.
        bytes.resize(bytes.size() + static_cast<std::size_t>(stride - width * 3));
    }
    return std::make_shared<controls::Picture>(controls::Picture{controls::PictureBytes(bytes.begin(), bytes.end())});
}

// Encodes a plain dark cyan image of the given size as JPEG bytes through Qt's own writer.
controls::PictureRef jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const QByteArray& data = buffer.data();
    return std::make_shared<controls::Picture>(controls::Picture{{data.begin(), data.end()}});
}

class PictureTest : public ::testing::Test {
protected:
    // Takes the pixmap the view shows for `control`, found as a QLabel child with the control's
    // name.
    QPixmap shown(const controls::Control& control)
    {
        return view.findChild<QLabel*>(QString::fromStdString(control.name()))->pixmap();
    }

    testing_support::ScriptedHost host;
    SampleForm form{host};
    qtview::FormView view{form};
};

TEST_F(PictureTest, APictureBoxShowsATopDownBmpAtItsOwnSize)
{
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, white{255, 255, 255};
    form.Picture1.setPicture(topDownBmp(2, {{red, blue}, {green, white}}));
    const QImage image = shown(form.Picture1).toImage();
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));  // the first row stored is the top row
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(Qt::green));
}

TEST_F(PictureTest, APictureBoxShowsAJpeg)
{
    form.Picture1.setPicture(jpeg(8, 6));
    EXPECT_EQ(shown(form.Picture1).size(), QSize(8, 6));
}

TEST_F(PictureTest, AnImageAreaFitsThePictureKeepingItsShape)
{
    const Rgb grey{128, 128, 128};
    form.Image1.setPicture(topDownBmp(4, {{grey, grey, grey, grey}, {grey, grey, grey, grey}}));
    // The 4 by 2 picture is scaled to the full 60-pixel width, and its 2:1 shape makes it 30
    // pixels high.
    EXPECT_EQ(shown(form.Image1).size(), QSize(60, 30));  // the area is 60 x 60
}

TEST_F(PictureTest, BytesThatDoNotDecodeOrNoPictureClearTheArea)
{
    // Covers undecodable bytes that begin like a BMP, a picture with no bytes, and no picture at
    // all.
    const controls::PictureRef pictures[] = {
        std::make_shared<controls::Picture>(controls::Picture{{'B', 'M', 1, 2, 3}}),
        std::make_shared<controls::Picture>(controls::Picture{}),
        nullptr,
    };
    for (const controls::PictureRef& picture : pictures) {
        // A decodable JPEG is shown first, so each case must clear a picture already on screen
        // rather than find the label empty.
        form.Picture1.setPicture(jpeg(8, 6));
        form.Picture1.setPicture(picture);
        EXPECT_TRUE(shown(form.Picture1).isNull());
    }
}

}  // namespace
}  // namespace qtview_tests
