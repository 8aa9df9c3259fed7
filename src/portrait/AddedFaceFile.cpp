/*
 * Reads and writes one player face file through its path. Three things are read or written: the
 * two little-endian 16-bit header fields, a face's pixel block at AddedFaceDataStart plus j
 * strides, and the face's critical-hit byte. Each access opens the file again.
 */
#include "portrait/AddedFaceFile.h"

#include "settings/Locations.h"
#include "platform/ByteFile.h"
#include "portrait/FileBytes.h"

#include <utility>

namespace portrait {
namespace {

// Header fields are byte offsets from the start of the file; each field is two bytes, low byte
// first.
constexpr std::uint64_t FirstFaceNumberOffset = 8;
constexpr std::uint64_t FaceCountOffset = 12;

std::int16_t readInt16(const platform::ByteFile& file, std::uint64_t offset)
{
    const auto bytes = file.readAt(offset, 2);
    // Low byte first: bytes 0x34 0x12 give 0x1234 = 4660. When the high bit is set the cast wraps,
    // so 0xFF 0xFF gives -1.
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace

AddedFaceFile::AddedFaceFile(std::filesystem::path path) : path_(std::move(path)) {}

AddedFaceFile AddedFaceFile::inFaceDataFolder(const BuildSettings& build, const platform::Registry& registry,
                                              std::string_view fileName)
{
    return AddedFaceFile(locations::FaceDataFolder(build, registry) / fileName);
}

AddedFaceFileHeader AddedFaceFile::header() const
{
    // Both fields are read through this one opened file.
    const auto file = platform::ByteFile::open(path_, platform::ByteFile::Access::Read);
    return {.firstFaceNumber = readInt16(file, FirstFaceNumberOffset), .faceCount = readInt16(file, FaceCountOffset)};
}

void AddedFaceFile::readFacePixels(int face, FacePixels out) const
{
    // Face 2 starts at 324 + 172824 × 2 = 345972. recordOffset throws std::out_of_range before the
    // file is opened when face is negative.
    readBlock(path_, recordOffset(AddedFaceDataStart, FaceEntryStride, face), out);
}

std::uint8_t AddedFaceFile::critPictureNumber(int face) const
{
    return readByte(path_, critPictureNumberOffset(face));
}

void AddedFaceFile::setCritPictureNumber(int face, std::uint8_t picture)
{
    writeByte(path_, critPictureNumberOffset(face), picture);
}

}  // namespace portrait
