#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// What the face and picture files have in common: runs of equal records that
// start at a fixed offset and follow each other at a fixed distance.
namespace portrait {

// Pictures are raw pixels, rows from the top down, exactly as a bitmap's pixel
// array stores them. They are read straight into the space a caller provides,
// so that a picture can land inside a bitmap without being copied.

// One face: 240 × 240 pixels, 3 bytes each (blue, green, red).
inline constexpr std::size_t FacePixelBlockSize = 172800;
using FacePixels = std::span<std::uint8_t, FacePixelBlockSize>;
// One critical-hit picture: 512 × 512 pixels, 4 bytes each.
inline constexpr std::size_t CritPicturePixelBlockSize = 1048576;
using CritPicturePixels = std::span<std::uint8_t, CritPicturePixelBlockSize>;

// From one face's pixels to the next: the block and 24 bytes the program leaves alone.
inline constexpr std::uint64_t FaceEntryStride = 172824;

// From offset 22 on, every face file holds one 4-byte record per face whose
// first byte is the number of the critical-hit picture chosen for that face.
inline constexpr std::uint64_t CritPictureNumberStart = 22;
inline constexpr std::uint64_t CritPictureNumberStride = 4;

// Offset of record `index` in 64 bits, so that far records of large player
// files are still found. Throws std::out_of_range for a negative index.
std::uint64_t recordOffset(std::uint64_t start, std::uint64_t stride, int index);

// Offset of the critical-hit picture number of record `index` (a face number
// in the face archive, a face's place in a player face file).
std::uint64_t critPictureNumberOffset(int index);

}  // namespace portrait
