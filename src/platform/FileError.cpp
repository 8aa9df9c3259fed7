#include "platform/FileError.h"

#include <cerrno>
#include <system_error>

namespace platform {

FileError::FileError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error(path.string() + ": " + reason), path_(path), reason_(reason) {}

std::string describeSystemError(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "找不到檔案或資料夾";
    case EACCES:
    case EPERM:
        return "沒有存取權限";
    case EROFS:
        return "位於唯讀的磁碟上";
    case ENOSPC:
        return "磁碟空間不足";
    case EISDIR:
        return "這是資料夾，不是檔案";
    case ENOTDIR:
        return "路徑中有一項不是資料夾";
    case EBUSY:
    case ETXTBSY:
        return "檔案正在使用中";
    default:
        return std::generic_category().message(errorNumber);
    }
}

}  // namespace platform
