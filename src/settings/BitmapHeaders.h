#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The two built-in BMP headers that turn a raw picture out of the game's files
// into a complete Windows bitmap: the picture's bytes follow the header unchanged.
namespace resources {

// A BITMAPFILEHEADER (14 bytes) followed by a BITMAPINFOHEADER (40 bytes).
inline constexpr std::size_t BitmapHeaderSize = 54;
using BitmapHeaderBytes = std::array<std::uint8_t, BitmapHeaderSize>;

struct BitmapHeader {
    // File header.
    std::array<char, 2> fileType{'B', 'M'};
    std::uint32_t fileSize = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::uint32_t pixelArrayOffset = BitmapHeaderSize;
    // Info header.
    std::uint32_t infoHeaderSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: the rows are stored from the top down
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;  // 0: uncompressed RGB
    std::uint32_t pixelArraySize = 0;
    std::int32_t horizontalResolution = 0;
    std::int32_t verticalResolution = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t importantColours = 0;
};

// The header of an uncompressed picture whose rows are stored top row first.
// Rows are padded to a multiple of 4 bytes, as the format requires.
constexpr BitmapHeader topDownBitmapHeader(std::int32_t width, std::int32_t rows, std::uint16_t bitsPerPixel)
{
    const auto rowSize = static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
    BitmapHeader header;
    header.width = width;
    header.height = -rows;
    header.bitsPerPixel = bitsPerPixel;
    header.pixelArraySize = rowSize * static_cast<std::uint32_t>(rows);
    header.fileSize = header.pixelArrayOffset + header.pixelArraySize;
    return header;
}

// A face: 240 × 240 pixels, 3 bytes each (blue, green, red).
inline constexpr BitmapHeader FaceBitmapHeader = topDownBitmapHeader(240, 240, 24);
// A critical-hit picture: 512 × 512 pixels, 4 bytes each.
inline constexpr BitmapHeader CritPictureBitmapHeader = topDownBitmapHeader(512, 512, 32);

// The header's 54 bytes as they are stored in a file, little-endian.
BitmapHeaderBytes toBytes(const BitmapHeader& header);

}  // namespace resources
