#include "portrait/Form3.h"

#include "portrait/FaceLists.h"
#include "portrait/FileBytes.h"
#include "portrait/Form2.h"
#include "portrait/PreviewPicture.h"
#include "settings/WindowFonts.h"

namespace portrait {

Form3::Form3(controls::Host& host, const BuildSettings& build, const platform::Registry& registry,
             Form2& imageSettingsWindow)
    : Form(host, "Form3"), Picture1(*this, "Picture1"), Combo1(*this, "Combo1"), Command1(*this, "Command1"),
      build_(build), registry_(registry), imageSettingsWindow_(imageSettingsWindow)
{
    setCaption("爆擊圖片");
    setClientSize(9540, 7935);
    // A whole 512 × 512 picture inside a one-pixel border.
    Picture1.setGeometry({120, 120, 7710, 7710});
    Combo1.setGeometry({7920, 120, 1500, 345});
    Combo1.setFont(fonts::arial(9));
    Combo1.setItems(critPictureItems());
    Command1.setGeometry({7920, 600, 1455, 375});
    Command1.setCaption("套用變更並返回");

    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

// Each pick reads its picture afresh.
void Form3::Combo1_Click()
{
    Picture1.setPicture(
        previewPicture([this] { return previewOfCritPicture(build_, registry_, Combo1.listIndex()); }));
    Command1.setEnabled(true);
}

// Writes the one byte and returns. Without a chosen picture (the stored
// number had no item) nothing is written. A write that fails is told, and
// the window stays open so that the player can close it.
void Form3::Command1_Click()
{
    const int picture = Combo1.listIndex();
    if (picture >= 0) {
        try {
            writeByte(imageSettingsWindow_.critPictureFile(), Text1, static_cast<std::uint8_t>(picture));
        } catch (const std::exception& error) {
            host().messageBox(std::string("無法寫入爆擊圖片編號：\r") + error.what(),
                              controls::MessageStyle::Exclamation, " 錯誤");
            return;
        }
    }
    unload();
}

void Form3::Form_Unload()
{
    imageSettingsWindow_.show();
}

}  // namespace portrait
