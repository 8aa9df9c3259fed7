/*
 * Builds a SparseFileContent by reading only the extents that the file system stores, and makes
 * copies with one byte changed. A local descriptor class wraps open, lseek and pread, and turns
 * each failure into std::runtime_error that carries the path and the errno number. sparseContentOf
 * alternates SEEK_DATA and SEEK_HOLE to find each stored extent. It reads each extent in pieces of
 * at most one mebibyte and keeps only the bytes that are not zero.
 */
#include "SparseFileContent.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Owns one read-only descriptor for its whole lifetime. Copying is deleted, so only one destructor
// ever closes that descriptor.
class ReadOnlyDescriptor {
public:
    explicit ReadOnlyDescriptor(const std::filesystem::path& file)
        : file_(file), descriptor_(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (descriptor_ < 0)
            fail("cannot open");
    }
    ~ReadOnlyDescriptor() { ::close(descriptor_); }
    ReadOnlyDescriptor(const ReadOnlyDescriptor&) = delete;
    ReadOnlyDescriptor& operator=(const ReadOnlyDescriptor&) = delete;

    // Where the next stored data starts at or after `from`; none past the last.
    std::optional<std::uint64_t> nextData(std::uint64_t from) const
    {
        const off_t data = ::lseek(descriptor_, static_cast<off_t>(from), SEEK_DATA);
        // lseek with SEEK_DATA reports ENXIO when no data lies at or past the offset. That case
        // ends the walk instead of throwing.
        if (data < 0 && errno == ENXIO)
            return std::nullopt;
        if (data < 0)
            fail("cannot look for data in");
        return static_cast<std::uint64_t>(data);
    }
    std::uint64_t holeAfter(std::uint64_t data) const
    {
        // The end of the file counts as a hole, so the last extent ends at the file's size.
        const off_t hole = ::lseek(descriptor_, static_cast<off_t>(data), SEEK_HOLE);
        if (hole < 0)
            fail("cannot look for a hole in");
        return static_cast<std::uint64_t>(hole);
    }
    std::size_t readAt(std::uint64_t offset, std::vector<std::uint8_t>& out, std::size_t count) const
    {
        const ssize_t got = ::pread(descriptor_, out.data(), count, static_cast<off_t>(offset));
        // A read of zero bytes throws just as an error does, so the loop in sparseContentOf never
        // takes a step of zero.
        if (got <= 0)
            fail("cannot read");
        return static_cast<std::size_t>(got);
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error(what + " " + file_.string() + ": " + std::to_string(errno));
    }

    // Declared before descriptor_, so it is already set when fail runs from the constructor.
    std::filesystem::path file_;
    int descriptor_;
};

}  // namespace

SparseFileContent SparseFileContent::with(std::uint64_t offset, std::uint8_t value) const
{
    if (offset >= size)
        throw std::out_of_range("byte " + std::to_string(offset) + " lies past the end");
    SparseFileContent changed = *this;
    // A zero is erased rather than stored. This keeps the map free of zeros, so the defaulted
    // operator== finds two equal contents equal.
    if (value == 0)
        changed.nonZeroBytes.erase(offset);
    else
        changed.nonZeroBytes[offset] = value;
    return changed;
}

SparseFileContent sparseContentOf(const std::filesystem::path& file)
{
    const ReadOnlyDescriptor opened(file);
    SparseFileContent content{std::filesystem::file_size(file), {}};
    std::vector<std::uint8_t> chunk(1 << 20);
    for (auto data = opened.nextData(0); data && *data < content.size;) {
        // A read goes at most up to the hole and at most to the chunk's size. An extent from 0 to
        // 3 MiB is read as three pieces of 1 MiB, and nextData at data + got finds each next
        // start.
        const std::uint64_t count = std::min<std::uint64_t>(opened.holeAfter(*data) - *data, chunk.size());
        const std::size_t got = opened.readAt(*data, chunk, static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < got; ++i) {
            if (chunk[i] != 0)
                content.nonZeroBytes.emplace(*data + i, chunk[i]);
        }
        data = opened.nextData(*data + got);
    }
    return content;
}
