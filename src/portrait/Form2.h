#pragma once

#include "controls/Form.h"
#include "controls/FormInstance.h"
#include "controls/ItemList.h"
#include "controls/PictureControls.h"
#include "controls/SimpleControls.h"
#include "controls/TextBox.h"
#include "platform/Registry.h"
#include "portrait/FaceCategory.h"
#include "settings/BuildSettings.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace portrait {

class Form3;

// The image settings window: the player picks a face by category (historical,
// alternate, new-officer, the player's own added faces) or by a search, sees
// it, and hands its number back to the main window's face-number box.
//
// It opens on the face that box names, reads it when it loads and writes it
// only on "套用並返回"; whenever it unloads it shows the main window again.
class Form2 : public controls::Form {
public:
    Form2(controls::Host& host, const BuildSettings& build, const platform::Registry& registry,
          controls::TextBox& faceNumberBox, controls::Form& mainWindow);
    ~Form2() override;

    controls::PictureBox Picture1;

    // "顏CG搜尋".
    controls::Frame Frame1;
    controls::TextBox Text1;
    controls::CommandButton Command1;
    controls::ListBox List1;

    // "顏CG": one row per category, each its label, option button and list.
    controls::Frame Frame2;
    controls::Label Label1;
    controls::OptionButton Option1;
    controls::ComboBox Combo1;
    controls::Label Label2;
    controls::OptionButton Option2;
    controls::ComboBox Combo2;
    controls::Label Label3;
    controls::OptionButton Option3;
    controls::ComboBox Combo3;
    controls::Label Label5;
    controls::OptionButton Option4;
    controls::ComboBox Combo5;

    controls::CommandButton Command3;
    controls::CommandButton Command2;

    // What the window keeps beside its lists and never shows.
    // A search result row of List1: the list and position of the face found.
    struct SearchHit {
        FaceCategory category = FaceCategory::Historical;
        int position = 0;
    };
    std::vector<SearchHit> List2;  // row for row with List1
    // The player face files of the face-data folder, in file-name order, and
    // the number of faces each one declares.
    std::vector<std::string> File1;
    std::vector<int> List4;  // row for row with File1
    // For each item of Combo5: the file that holds the face (its row in
    // File1, so that thousands of faces do not each copy a file name) and
    // the face's place j in that file.
    std::vector<int> List5;
    std::vector<int> List6;
    // The name of the file that holds item `face` of Combo5.
    const std::string& addedFaceFileName(int face) const { return File1.at(List5.at(face)); }

    // Handlers.
    void Form_Load() override;
    void Form_Unload() override;
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo5_Click();
    void Picture1_Change();
    void Text1_Change();
    void Command1_Click();
    void List1_Click();
    void Command2_Click();
    void Command3_Click();

    // Each shows the face at the current position of its category's list.
    void PreviewHistoricalFace();
    void PreviewAlternateFace();
    void PreviewNewOfficerFace();
    void PreviewAddedFace();

    // The critical-hit picture window, open while the player chooses a face's
    // critical-hit picture; nullptr otherwise.
    Form3* openCritPictureWindow() const;

    // Where the critical-hit window writes: the file that holds the
    // critical-hit picture number of the chosen face, by its category.
    // Throws when the installation folder is not known.
    std::filesystem::path critPictureFile();

private:
    void declareControls();
    void bindHandlers();

    // The controls of one category, in the order the window lists them.
    struct CategoryControls {
        FaceCategory category;
        controls::OptionButton& option;
        controls::ComboBox& list;
        void (Form2::*preview)();
    };
    std::array<CategoryControls, 4> categories();
    // The category whose option button is set, or none.
    std::optional<CategoryControls> chosenCategory();

    // Enables the category's list only, enables "爆擊圖片" and previews the
    // list's chosen face.
    void chooseCategory(FaceCategory category);
    void previewGameFace(FaceCategory category, int position);
    // Fills Combo5 and its tables from the player face files.
    void listAddedFaces();
    // Sets the category of the first face whose item holds `shownNumber`;
    // false when none does.
    bool preselect(const std::string& shownNumber);

    const BuildSettings& build_;
    const platform::Registry& registry_;
    controls::TextBox& faceNumberBox_;
    controls::Form& mainWindow_;
    controls::FormInstance<Form3> critPictureWindow_;
};

}  // namespace portrait
