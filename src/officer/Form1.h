#pragma once

#include "settings/BuildSettings.h"
#include "controls/Form.h"
#include "controls/FormInstance.h"
#include "controls/ItemList.h"
#include "controls/PictureControls.h"
#include "controls/SimpleControls.h"
#include "controls/TextBox.h"
#include "officer/FieldBinding.h"
#include "platform/Registry.h"
#include "portrait/Form2.h"

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class ByteFile;
}

namespace officer {

// The main window: the roster of the 150 slots of the officer file on the
// left, the officer's fields on four tabbed pages on the right. The pages are
// the only copy of the officer being edited: a roster click reads the slot
// into them and "儲存變更" writes them back.
class Form1 : public controls::Form {
public:
    Form1(controls::Host& host, const BuildSettings& build, platform::Registry& registry);

    // The roster frame.
    controls::Frame Frame1;
    controls::ListBox List1;
    controls::CommandButton Command1;
    controls::CommandButton Command3;
    controls::CommandButton Command5;
    controls::CommandButton Command2;

    controls::TabControl SSTab1;

    // Page "基本資料".
    controls::Frame Frame2;  // names, sex, birthplace, years
    controls::TextBox Text1;
    controls::TextBox Text2;
    controls::TextBox Text3;
    controls::ComboBox Combo26;
    controls::ComboBox Combo36;
    controls::TextBox Text10;
    controls::TextBox Text11;
    controls::TextBox Text12;
    controls::ComboBox Combo35;
    controls::Frame Frame3;  // "顏CG快速設定"
    controls::TextBox Text9;
    controls::TextBox Text13;
    controls::CommandButton Command4;
    controls::Frame Frame4;  // "列傳"
    controls::TextBox Text14;

    // Page "能力特質".
    controls::Frame Frame5;  // "能力設定"
    controls::TextBox Text4;
    controls::TextBox Text5;
    controls::TextBox Text6;
    controls::TextBox Text7;
    controls::TextBox Text8;
    controls::ComboBox Combo48;
    controls::ComboBox Combo49;
    controls::ComboBox Combo50;
    controls::ComboBox Combo51;
    controls::ComboBox Combo52;
    controls::Label Label46;
    controls::ComboBox Combo1;
    controls::ComboBox Combo25;
    controls::ComboBox Combo24;
    controls::ComboBox Combo23;
    controls::ComboBox Combo22;
    controls::ComboBox Combo21;
    controls::ComboBox Combo20;
    controls::Frame Frame6;  // "人格特質"
    controls::ComboBox Combo2;
    controls::ComboBox Combo3;
    controls::ComboBox Combo4;
    controls::ComboBox Combo5;
    controls::ComboBox Combo6;
    controls::ComboBox Combo18;
    controls::ComboBox Combo19;
    controls::ComboBox Combo17;
    controls::ComboBox Combo7;
    controls::ComboBox Combo8;
    controls::Frame Frame7;  // "舌戰技能"
    controls::CheckBox Check1;
    controls::CheckBox Check2;
    controls::CheckBox Check3;
    controls::CheckBox Check4;
    controls::CheckBox Check5;

    // Page "人物關係".
    controls::Frame Frame8;  // "人物關係設定"
    controls::ComboBox Combo33;
    controls::ComboBox Combo34;
    controls::ComboBox Combo32;
    controls::ComboBox Combo30;
    controls::ComboBox Combo31;
    controls::ComboBox Combo37;
    controls::TextBox Text15;
    controls::TextBox Text17;
    controls::TextBox Text16;
    std::optional<controls::CommandButton> Command6;
    controls::Frame Frame9;   // "親近武將"
    controls::ComboBox Combo38;
    controls::ComboBox Combo39;
    controls::ComboBox Combo40;
    controls::ComboBox Combo41;
    controls::ComboBox Combo42;
    controls::Frame Frame10;  // "厭惡武將"
    controls::ComboBox Combo43;
    controls::ComboBox Combo44;
    controls::ComboBox Combo45;
    controls::ComboBox Combo46;
    controls::ComboBox Combo47;

    // Page "3D模組".
    controls::Frame Frame11;  // "3D模組"
    controls::ComboBox Combo16;
    controls::ComboBox Combo9;
    controls::ComboBox Combo10;
    controls::ComboBox Combo11;
    controls::ComboBox Combo12;
    controls::ComboBox Combo13;
    controls::ComboBox Combo14;
    controls::ComboBox Combo15;
    controls::ComboBox Combo29;
    controls::ComboBox Combo28;
    controls::ComboBox Combo27;
    controls::Image Image1;
    controls::ComboBox Combo53;

    // Page "關於".
    controls::Frame Frame12;
    controls::Label Label9;

    std::optional<controls::Timer> Timer1;

    // Handlers.
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command4_Click();
    void Command6_Click();
    void List1_Click();
    void Combo53_Click();
    void Image1_Click();
    void Label46_Click();
    void Timer1_Timer();

    // Sets roster row n from the slot's two name fields, through Text1 and Text2.
    void RefreshRosterEntry(int n);

    // The 16 officer pick lists, in the order the roster copy fills them.
    std::array<controls::ComboBox*, 16> officerPickLists();

    // The image settings window while it is open, else nullptr.
    portrait::Form2* openImageSettingsWindow() const;

private:
    void declareWindow();
    void declareRosterFrame();
    void declareBasicPage();
    void declareAbilityPage();
    void declareRelationPage();
    void declareModelPage();
    void declareAboutPage();
    void bindHandlers();
    std::vector<FieldBinding> declareFields();
    controls::Label& addLabel(controls::Control& container, std::string caption, controls::Geometry geometry);

    std::filesystem::path officerFilePath() const;
    // Reads the names of every slot and sets the 150 roster rows; false (after
    // telling the player why) when the file cannot be read.
    bool fillRoster();
    // Sets roster row n from the slot's ten name bytes.
    void setRosterRow(int n, std::span<const std::uint8_t> names);
    // What roster row n shows for the slot's ten name bytes; the pages are
    // not touched.
    std::string rosterRowText(std::span<const std::uint8_t> names) const;
    // Sets the rows that no longer show what `slots` (every slot, as read in
    // one pass) names; the pages are not touched.
    void updateChangedRows(std::span<const std::uint8_t> slots);
    // RefreshRosterEntry after a write; a failing read is told to the player.
    void refreshRosterRow(int n);

    // Whole-slot access for the writes of the roster commands and the save.
    // The slot's 757 bytes as the file holds them now; throws FileError when
    // the file ends inside the slot.
    OfficerRecordBytes readWholeSlot(const platform::ByteFile& file, int slot) const;
    // Writes a whole record into a slot of the existing file, never
    // lengthening it, and remembers it as what this window wrote there.
    void writeWholeSlot(platform::ByteFile& file, int slot, const OfficerRecordBytes& record);
    // True when `inFile`, the slot as the file holds it now, is what this
    // window last loaded or wrote there, or else when the player agrees to
    // replace what another program put there: the question names the slot
    // and its officer and ends with `question`.
    bool mayReplaceSlot(int slot, const OfficerRecordBytes& inFile, const std::string& question);
    void showFileError(const std::exception& error);
    bool backUpOfficerFile(const std::filesystem::path& officerFile);
    void applyLockAfterSave();
    int sumOfStoredAbilities(std::span<const std::uint8_t> record) const;

    const BuildSettings& build_;
    platform::Registry& registry_;
    std::deque<controls::Label> captionLabels_;
    std::vector<FieldBinding> fields_;
    // Per slot, the bytes the pages were last loaded from or this window last
    // wrote there: what a write may replace without asking.
    std::map<int, OfficerRecordBytes> lastSeenSlots_;
    // Opened by "詳細設置", fresh each time.
    controls::FormInstance<portrait::Form2> imageSettingsWindow_;
};

}  // namespace officer
