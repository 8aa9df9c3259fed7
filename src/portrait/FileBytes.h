#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Single reads and writes that open the file, touch only the bytes asked for
// and close it again, so that no file stays open between two clicks. A file
// that is missing or cannot be opened throws platform::FileError.
namespace portrait {

// Fills `out` from `offset`; whatever lies past the end of the file reads as zero.
void readBlock(const std::filesystem::path& file, std::uint64_t offset, std::span<std::uint8_t> out);
// The byte at `offset` of the file; a file too short to hold it throws
// platform::FileError, since its number would be made up.
std::uint8_t readByte(const std::filesystem::path& file, std::uint64_t offset);
// Changes the one byte at `offset` of an existing file; never creates the
// file nor makes it longer (an offset past its end throws platform::FileError).
void writeByte(const std::filesystem::path& file, std::uint64_t offset, std::uint8_t value);

}  // namespace portrait
