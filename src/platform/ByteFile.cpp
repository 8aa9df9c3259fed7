#include "platform/ByteFile.h"

#include "platform/FileError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace platform {
namespace {

std::string reasonFor(int errorNumber) {
    return describeSystemError(errorNumber);
}

[[noreturn]] void throwLastError(const std::filesystem::path& path) {
    throw FileError(path, reasonFor(errno));
}

constexpr std::uint64_t largestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());

// Why a descriptor that is not a regular file cannot be used as one, or
// nothing when it is a regular file.
std::optional<std::string> whyNotARegularFile(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return reasonFor(errno);
    }
    if (S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return S_ISDIR(status.st_mode) ? reasonFor(EISDIR) : "這不是一般檔案，而是管道、裝置或通訊端";
}

// Opens regular files only, and never waits: a pipe with no writer would
// keep the open waiting forever, and a device is never what is meant. So
// the open does not block, and whatever is not a regular file is refused
// like a file that cannot be read. (On a regular file, not blocking changes
// nothing.)
int openDescriptor(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (descriptor < 0) {
        throwLastError(path);
    }
    if (const auto refusal = whyNotARegularFile(descriptor)) {
        ::close(descriptor);
        throw FileError(path, *refusal);
    }
    return descriptor;
}

}  // namespace

ByteFile ByteFile::open(const std::filesystem::path& path, Access access) {
    return ByteFile(openDescriptor(path, access == Access::Read ? O_RDONLY : O_RDWR), path);
}

ByteFile ByteFile::create(const std::filesystem::path& path) {
    return ByteFile(openDescriptor(path, O_RDWR | O_CREAT | O_TRUNC), path);
}

ByteFile::ByteFile(int descriptor, std::filesystem::path path) : descriptor_(descriptor), path_(std::move(path)) {}

ByteFile::ByteFile(ByteFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

ByteFile::~ByteFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t ByteFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::size_t done = 0;
    // An offset beyond what the system can address lies past any end of file.
    while (done < out.size() && offset + done <= largestOffset) {
        const auto position = static_cast<off_t>(offset + done);
        const ssize_t got = ::pread(descriptor_, out.data() + done, out.size() - done, position);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwLastError(path_);
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
    return done;
}

std::vector<std::uint8_t> ByteFile::readAt(std::uint64_t offset, std::size_t count) const {
    std::vector<std::uint8_t> bytes(count);
    readAt(offset, bytes);
    return bytes;
}

void ByteFile::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset > largestOffset || bytes.size() > largestOffset - offset) {
        throw FileError(path_, reasonFor(EFBIG));
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto position = static_cast<off_t>(offset + done);
        const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done, position);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwLastError(path_);
        }
        done += static_cast<std::size_t>(put);
    }
}

void ByteFile::flush() {
    if (::fsync(descriptor_) != 0) {
        throwLastError(path_);
    }
}

std::uint64_t ByteFile::size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        throwLastError(path_);
    }
    return static_cast<std::uint64_t>(status.st_size);
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool folderExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path linkTarget(const std::filesystem::path& path) {
    // As many links as the system itself follows before it gives up.
    constexpr int mostLinksFollowed = 40;
    std::filesystem::path current = path;
    for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
            return current;
        }
        const std::filesystem::path pointsTo = std::filesystem::read_symlink(current, error);
        if (error) {
            throw FileError(path, describeSystemError(error.value()));
        }
        current = pointsTo.is_absolute() ? pointsTo : current.parent_path() / pointsTo;
    }
    throw FileError(path, describeSystemError(ELOOP));
}

namespace {

// The one temporary name used for making `destination` anew: an attempt that
// was cut off leaves at most this file, which the next attempt takes over.
std::filesystem::path temporaryPathFor(const std::filesystem::path& destination) {
    std::filesystem::path temporary = destination;
    temporary += ".tmp";
    return temporary;
}

// Makes `destination` anew from what `fill` writes: into the temporary file
// beside the file that the destination names, pushed to the disk, which then
// takes that file's place. So the destination is either as it was or whole, a
// symbolic link there stays a link, and a failure leaves no temporary file
// behind. A failure of the temporary file or of the move names the
// destination.
template <typename Fill>
void replaceWhole(const std::filesystem::path& destination, const Fill& fill) {
    const std::filesystem::path target = linkTarget(destination);
    const std::filesystem::path temporary = temporaryPathFor(target);
    std::error_code error;
    std::optional<ByteFile> partial;
    try {
        partial.emplace(ByteFile::create(temporary));
        fill(*partial);
        partial->flush();
    } catch (const FileError& failure) {
        // Only a file this attempt opened is removed: whatever else stands
        // under the temporary name is not ours.
        if (partial) {
            std::filesystem::remove(temporary, error);
        }
        if (failure.path() != temporary) {
            throw;  // reading what is copied failed, and names that file
        }
        throw FileError(destination,
                        "暫存檔「" + temporary.filename().string() + "」無法寫入：" + failure.reason());
    }
    partial.reset();
    std::filesystem::rename(temporary, target, error);
    if (error) {
        const int reason = error.value();
        std::filesystem::remove(temporary, error);
        throw FileError(destination, describeSystemError(reason));
    }
}

}  // namespace

void copyFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const ByteFile from = ByteFile::open(source, ByteFile::Access::Read);
    std::error_code error;
    if (std::filesystem::equivalent(source, destination, error)) {
        throw FileError(destination, "來源與目的地是同一個檔案");
    }
    replaceWhole(destination, [&from](ByteFile& to) {
        std::vector<std::uint8_t> chunk(1 << 16);
        for (std::uint64_t offset = 0;; offset += chunk.size()) {
            const std::size_t got = from.readAt(offset, chunk);
            to.writeAt(offset, std::span(chunk).first(got));
            if (got < chunk.size()) {
                break;
            }
        }
    });
}

void writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    replaceWhole(path, [bytes](ByteFile& file) { file.writeAt(0, bytes); });
}

void createFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError(folder, describeSystemError(error.value()));
    }
}

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path) {
    const ByteFile file = ByteFile::open(path, ByteFile::Access::Read);
    std::vector<std::uint8_t> bytes(file.size());
    bytes.resize(file.readAt(0, bytes));
    return bytes;
}

}  // namespace platform
