#include "portrait/FileBytes.h"

#include "platform/ByteFile.h"

namespace portrait {

using platform::ByteFile;

void readBlock(const std::filesystem::path& file, std::uint64_t offset, std::span<std::uint8_t> out)
{
    ByteFile::open(file, ByteFile::Access::Read).readAt(offset, out);
}

std::uint8_t readByte(const std::filesystem::path& file, std::uint64_t offset)
{
    std::uint8_t value = 0;
    readBlock(file, offset, {&value, 1});
    return value;
}

void writeByte(const std::filesystem::path& file, std::uint64_t offset, std::uint8_t value)
{
    auto opened = ByteFile::open(file, ByteFile::Access::ReadWrite);
    // A write past the end would lengthen a file of the game's.
    if (offset >= opened.size())
        throw platform::FileError(file, "檔案太短，沒有位置 " + std::to_string(offset) + " 的位元組");
    opened.writeAt(offset, {&value, 1});
    opened.flush();
}

}  // namespace portrait
