/*
 * Turns an unknown installation folder into an exception naming the registry value to set.
 */
#include "portrait/InstallFolderMissing.h"

namespace portrait {

InstallFolderMissing::InstallFolderMissing(std::string_view valuePath)
    : std::runtime_error("找不到遊戲的安裝資料夾：登錄值 " + std::string(valuePath) + " 不存在。\n"
                         "請回到主視窗按「詳細設置」輸入遊戲的安裝位置。")
    , valuePath_(valuePath)
{
}

std::filesystem::path requireInstalledGameFile(const std::optional<std::filesystem::path>& path,
                                               const BuildSettings& build)
{
    // Only an empty optional throws; a held path is returned as it stands, whether the file exists
    // or not.
    if (!path)
        throw InstallFolderMissing(build.InstallInfoValuePath);
    return *path;
}

}  // namespace portrait
