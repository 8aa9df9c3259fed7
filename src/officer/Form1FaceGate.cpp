#include "officer/Form1.h"

#include "platform/ByteFile.h"
#include "settings/Locations.h"

// "詳細設置": the image settings window opens only when the game's face
// archive is found; otherwise the player is asked where the game is installed.

namespace officer {
namespace {

enum class FaceArchiveState { Found, Missing, FolderUnknown };

// A folder that cannot be read counts as unknown, like a missing one.
FaceArchiveState faceArchiveState(const BuildSettings& build, const platform::Registry& registry)
{
    try {
        const auto archive = locations::FaceArchivePath(build, registry);
        if (!archive)
            return FaceArchiveState::FolderUnknown;
        return platform::fileExists(*archive) ? FaceArchiveState::Found : FaceArchiveState::Missing;
    } catch (const std::exception&) {
        return FaceArchiveState::FolderUnknown;
    }
}

}  // namespace

void Form1::Command4_Click()
{
    const FaceArchiveState archive = faceArchiveState(build_, registry_);
    if (archive == FaceArchiveState::Found) {
        imageSettingsWindow_->show();
        hide();
        return;
    }
    // Without a known folder there is nothing to report: the player is asked at once.
    if (archive == FaceArchiveState::Missing)
        host().messageBox("圖像檔讀取錯誤，無法預覽 ", controls::MessageStyle::Exclamation, " 錯誤");
    const std::string answer = host().inputBox(
        "\n請輸入三國志11的所在路徑\n\n" + std::string(build_.InstallFolderExample), " 遊戲登錄值漏失");
    if (answer.empty()) {
        host().messageBox("無法取得遊戲安裝位置 ", controls::MessageStyle::Exclamation, " 錯誤");
        return;
    }
    // Stored exactly as typed: the next click shows whether it was right.
    try {
        registry_.write(build_.InstallInfoValuePath, answer);
    } catch (const std::exception& error) {
        host().messageBox(std::string("無法寫入登錄值：\r") + error.what(), controls::MessageStyle::Exclamation,
                          " 錯誤");
        return;
    }
    host().messageBox("登錄值成功寫入 ", controls::MessageStyle::Information, " 訊息");
}

portrait::Form2* Form1::openImageSettingsWindow() const
{
    return imageSettingsWindow_.open();
}

}  // namespace officer
