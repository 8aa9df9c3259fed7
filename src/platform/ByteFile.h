#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// An open regular file read and written at byte offsets. Closed when
// destroyed. Every failure throws FileError with the path and the reason.
// Opening never waits: a pipe, device or socket in a file's place is refused
// like a file that cannot be read.
class ByteFile {
public:
    enum class Access { Read, ReadWrite };

    // Opens an existing file; never creates one.
    static ByteFile open(const std::filesystem::path& path, Access access);
    // Creates the file (or empties an existing one) for reading and writing.
    static ByteFile create(const std::filesystem::path& path);

    ByteFile(ByteFile&& other) noexcept;
    ByteFile& operator=(ByteFile&& other) noexcept;
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;
    ~ByteFile();

    // Fills `out` from `offset`. Bytes past the end of the file read as zero;
    // returns how many bytes came from the file.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const;
    std::vector<std::uint8_t> readAt(std::uint64_t offset, std::size_t count) const;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Pushes written bytes to the disk.
    void flush();
    std::uint64_t size() const;
    const std::filesystem::path& path() const { return path_; }

private:
    ByteFile(int descriptor, std::filesystem::path path);

    int descriptor_ = -1;
    std::filesystem::path path_;
};

bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);
// Copies `source` over `destination`, replacing it. Throws FileError naming
// the file that failed; copying a file onto itself is refused.
void copyFile(const std::filesystem::path& source, const std::filesystem::path& destination);
// Writes `bytes` as the whole content of `path`, replacing any file there.
// Both this and copyFile write to `<destination>.tmp` first, pushed to the
// disk, which takes the destination's place only when complete: a failure
// leaves the destination as it was and no temporary file, and an interrupted
// run leaves only that one name, which the next write replaces. A symbolic
// link at the destination stays: the file it points to is written, or
// created when missing, with the temporary file beside it. Throws FileError
// naming the destination.
void writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The file that a write replacing `path` whole must replace: where the chain
// of symbolic links at `path` ends, or `path` itself when it is no link. The
// file there need not exist. Players keep saves and settings behind links
// (synced folders, dotfile managers), and replacing the link with a plain
// file would cut them off. Throws FileError for a link that cannot be read
// or a chain that does not end.
std::filesystem::path linkTarget(const std::filesystem::path& path);
// Creates the folder and its missing parents. Throws FileError.
void createFolders(const std::filesystem::path& folder);
// The whole content of a file. Throws FileError.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path);

}  // namespace platform
