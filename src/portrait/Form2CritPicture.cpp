#include "portrait/Form2.h"

#include "portrait/AddedFaceFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/FaceLists.h"
#include "portrait/FileLayout.h"
#include "portrait/Form3.h"

// "爆擊圖片": the critical-hit picture window, opened for the chosen face.

namespace portrait {

// A game face's critical-hit number is found by its face number, the first
// four characters of its item, not by its place in the list; an added face's
// by its place j in its own file.
void Form2::Command3_Click()
{
    const auto chosen = chosenCategory();
    if (!chosen)
        return;
    std::uint64_t offset = 0;
    std::uint8_t stored = 0;
    try {
        if (chosen->category == FaceCategory::Added) {
            const int face = List6.at(Combo5.listIndex());
            stored = AddedFaceFile::inFaceDataFolder(build_, registry_, addedFaceFileName(Combo5.listIndex()))
                         .critPictureNumber(face);
            offset = critPictureNumberOffset(face);
        } else {
            const int faceNumber = std::stoi(faceNumberText(chosen->list.text()));
            stored = FaceArchive::ofInstalledGame(build_, registry_).critPictureNumber(faceNumber);
            offset = critPictureNumberOffset(faceNumber);
        }
    } catch (const std::exception& error) {
        host().messageBox(std::string("無法讀取爆擊圖片編號：\r") + error.what(), controls::MessageStyle::Exclamation,
                          " 錯誤");
        return;
    }
    Form3& window = critPictureWindow_.get();
    window.show();
    hide();
    window.Text1 = offset;
    // A stored number without an item selects nothing and shows no picture.
    window.Combo1.setListIndex(stored);
}

std::filesystem::path Form2::critPictureFile()
{
    if (Option4.value())
        return AddedFaceFile::inFaceDataFolder(build_, registry_, addedFaceFileName(Combo5.listIndex())).path();
    return FaceArchive::ofInstalledGame(build_, registry_).path();
}

}  // namespace portrait
