/*
 * Builds each preview as a BMP in one buffer: the fixed header is copied in first, then the game
 * archive, resource archive or face file reads the picture's pixels straight into the span just
 * after the header. The static checks tie each header's pixel size to the block its reader fills,
 * so the span covers exactly the pixel array.
 */
#include "portrait/PreviewBitmap.h"

#include "settings/BitmapHeaders.h"
#include "portrait/AddedFaceFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/ResourceArchive.h"

#include <algorithm>
#include <span>

// The bitmaps are built in memory, so that no file in the current folder is
// written or deleted to show a picture.
namespace portrait {
namespace {

using resources::BitmapHeaderSize;

static_assert(resources::FaceBitmapHeader.pixelArraySize == FacePixelBlockSize);
static_assert(resources::CritPictureBitmapHeader.pixelArraySize == CritPicturePixelBlockSize);

// The header followed by room for its pixels, into which the picture is read.
BitmapFile bitmapAwaitingPixels(const resources::BitmapHeader& header)
{
    // Sized by the header's file size, which covers the header and the pixels alike.
    BitmapFile bitmap(header.fileSize);
    std::ranges::copy(resources::toBytes(header), bitmap.begin());
    return bitmap;
}

template <std::size_t PixelBlockSize>
std::span<std::uint8_t, PixelBlockSize> pixelsOf(BitmapFile& bitmap)
{
    // Fixed extent: the reader gets exactly PixelBlockSize bytes, starting at the first byte past
    // the header.
    return std::span<std::uint8_t>(bitmap).subspan<BitmapHeaderSize, PixelBlockSize>();
}

}  // namespace

BitmapFile previewOfGameFace(const BuildSettings& build, const platform::Registry& registry,
                             FaceCategory category, int position)
{
    // The file is located before the buffer is built, so a missing installation folder throws
    // before any bitmap is made.
    const auto archive = FaceArchive::ofInstalledGame(build, registry);
    BitmapFile bitmap = bitmapAwaitingPixels(resources::FaceBitmapHeader);
    archive.readFacePixels(category, position, pixelsOf<FacePixelBlockSize>(bitmap));
    return bitmap;
}

BitmapFile previewOfAddedFace(const BuildSettings& build, const platform::Registry& registry,
                              std::string_view fileName, int face)
{
    const auto file = AddedFaceFile::inFaceDataFolder(build, registry, fileName);
    BitmapFile bitmap = bitmapAwaitingPixels(resources::FaceBitmapHeader);
    file.readFacePixels(face, pixelsOf<FacePixelBlockSize>(bitmap));
    return bitmap;
}

BitmapFile previewOfCritPicture(const BuildSettings& build, const platform::Registry& registry, int picture)
{
    const auto archive = ResourceArchive::ofInstalledGame(build, registry);
    BitmapFile bitmap = bitmapAwaitingPixels(resources::CritPictureBitmapHeader);
    archive.readCritPicturePixels(picture, pixelsOf<CritPicturePixelBlockSize>(bitmap));
    return bitmap;
}

}  // namespace portrait
