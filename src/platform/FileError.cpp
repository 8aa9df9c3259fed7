/*
 * Builds the messages a player sees when a file operation fails: describeSystemError turns an
 * errno value into a reason in the interface's language, and FileError joins that reason to the
 * path, as in Registry.cpp's FileError(path, describeSystemError(error.value())).
 */
#include "platform/FileError.h"

#include <cerrno>
#include <string>

namespace platform {

// The message reads "path: reason", while path() and reason() keep both parts apart for callers
// that lay them out themselves.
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
    case EFBIG:
        return "檔案超過系統允許的大小";
    case EDQUOT:
        return "磁碟配額已用完";
    case EIO:
        return "磁碟讀寫發生錯誤";
    case ENAMETOOLONG:
        return "路徑太長";
    case ELOOP:
        return "路徑中的捷徑（符號連結）太多層";
    case EMFILE:
    case ENFILE:
        return "同時開啟的檔案太多";
    case EEXIST:
        return "已有同名的檔案或資料夾";
    case ENOTEMPTY:
        return "資料夾不是空的";
    case EXDEV:
        return "無法跨磁碟搬移";
    case ENXIO:
    case ENODEV:
        return "裝置不存在";
    case EAGAIN:
        return "檔案暫時無法存取";
    case ENOMEM:
        return "記憶體不足";
    case EINVAL:
        return "無效的檔案操作";
    // Numbers without a case of their own keep their value, so an errorNumber of 0 reads "系統錯誤（代碼
    // 0）".
    default:
        return "系統錯誤（代碼 " + std::to_string(errorNumber) + "）";
    }
}

}  // namespace platform
