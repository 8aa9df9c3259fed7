/*
 * Opens the file once per call. Before any single-byte read or write it checks that the offset
 * lies inside the file, so a byte is never made up and the file is never lengthened.
 */
#include "portrait/FileBytes.h"

#include "platform/ByteFile.h"

namespace portrait {

using platform::ByteFile;

namespace {

void requireByteAt(const ByteFile& file, std::uint64_t offset)
{
    // A 70-byte file holds offsets 0 to 69; offset 70 already throws.
    if (offset >= file.size())
        throw platform::FileError(file.path(), "檔案太短，沒有位置 " + std::to_string(offset) + " 的位元組");
}

}  // namespace

void readBlock(const std::filesystem::path& file, std::uint64_t offset, std::span<std::uint8_t> out)
{
    // Unlike the single-byte calls, there is no size check here: a block may run past the end of
    // the file.
    ByteFile::open(file, ByteFile::Access::Read).readAt(offset, out);
}

std::uint8_t readByte(const std::filesystem::path& file, std::uint64_t offset)
{
    const auto opened = ByteFile::open(file, ByteFile::Access::Read);
    requireByteAt(opened, offset);
    std::uint8_t value = 0;
    opened.readAt(offset, {&value, 1});
    return value;
}

void writeByte(const std::filesystem::path& file, std::uint64_t offset, std::uint8_t value)
{
    auto opened = ByteFile::open(file, ByteFile::Access::ReadWrite);
    // A write past the end would lengthen a file of the game's.
    requireByteAt(opened, offset);
    // The check comes first, so a failing offset throws before anything is written.
    opened.writeAt(offset, {&value, 1});
    opened.flush();
}

}  // namespace portrait
