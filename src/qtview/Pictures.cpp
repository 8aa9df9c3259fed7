#include "qtview/Pictures.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>

namespace qtview {
namespace {

std::uint32_t readUint32(const controls::PictureBytes& bytes, std::size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t readUint16(const controls::PictureBytes& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Lets Qt keep the picture's bytes alive for as long as an image uses them.
void releasePicture(void* keptPicture)
{
    std::unique_ptr<controls::PictureRef>(static_cast<controls::PictureRef*>(keptPicture));
}

// The previews are uncompressed 24- or 32-bit bitmaps stored top-down, whose
// pixel rows are already what Qt draws: such a picture is shown straight from
// its bytes instead of being decoded into a copy. Any other picture gives
// nothing here and goes through Qt's decoders.
std::optional<QImage> topDownBitmapImage(const controls::PictureRef& picture)
{
    constexpr std::size_t HeaderSize = 54;
    const controls::PictureBytes& bytes = picture->encoded;
    if (bytes.size() < HeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = readUint32(bytes, 10);
    const auto width = static_cast<std::int32_t>(readUint32(bytes, 18));
    const auto height = static_cast<std::int32_t>(readUint32(bytes, 22));
    const std::uint16_t bitsPerPixel = readUint16(bytes, 28);
    const std::uint32_t compression = readUint32(bytes, 30);
    if (readUint32(bytes, 14) < 40 || width <= 0 || width > 16384 || height >= 0 || height < -16384 ||
        (bitsPerPixel != 24 && bitsPerPixel != 32) || compression != 0)
        return std::nullopt;
    const auto bytesPerLine = static_cast<qsizetype>((width * bitsPerPixel + 31) / 32 * 4);
    const std::size_t rows = static_cast<std::size_t>(-static_cast<std::int64_t>(height));
    if (pixelOffset < HeaderSize || bytes.size() < pixelOffset + bytesPerLine * rows)
        return std::nullopt;
    auto kept = std::make_unique<controls::PictureRef>(picture);
    QImage image(bytes.data() + pixelOffset, width, static_cast<int>(rows), bytesPerLine,
                 bitsPerPixel == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888, &releasePicture, kept.get());
    kept.release();  // the image owns it now
    return image;
}

}  // namespace

QPixmap decodePicture(const controls::PictureRef& picture)
{
    if (!picture || picture->encoded.empty())
        return {};
    if (std::optional<QImage> image = topDownBitmapImage(picture))
        return QPixmap::fromImage(std::move(*image));
    const QImage image = QImage::fromData(picture->encoded.data(), static_cast<int>(picture->encoded.size()));
    return QPixmap::fromImage(image);
}

}  // namespace qtview
