/*
 * Builds the main window. The constructor creates every control under its own name, creates
 * Command6 and Timer1 only when the build settings ask for them, and sets up a factory for the
 * image settings window. The declare steps then give each control its container, tab page, place,
 * caption, items and font. Next, declareFields binds the fields to those controls and bindHandlers
 * connects the click and timer handlers. Each page stacks its rows top to bottom by adding a fixed
 * spacing to a running top.
 */
#include "officer/Form1.h"

#include "officer/Vocabularies.h"
#include "settings/WindowFonts.h"

// The design of the main window: every control's place (in twips, inside its
// container), caption, limits, items and state when the window opens.

namespace officer {
namespace {

using controls::Control;
using controls::Font;
using controls::Geometry;
using controls::TextAlignment;
using controls::TextBox;

// The roster frame ends at 1575 across and 6015 down, and the tab control at 7455 across and 6000
// down, both inside this client area.
constexpr int ClientWidth = 7590;
constexpr int ClientHeight = 6165;
// Height of a single-line box or pick list; rows built from it are spaced 360, 375 or 405 apart.
constexpr int RowHeight = 330;
// A label sits 45 twips lower than the box at the same top: for a box at 300, its label is at 345.
constexpr int LabelTopInRow = 45;  // a label's text lines up with the box beside it

Font pickListFont()
{
    return fonts::arial(9);
}

Font textBoxFont()
{
    return fonts::arial(9.75);
}

// Controls inside a frame pass no page; only frames and other direct children of the tab control
// name the page they belong to.
void place(Control& control, Control& container, Geometry geometry, int page = -1)
{
    control.placeIn(container, page);
    control.setGeometry(geometry);
}

// A frame on a page of the tab control.
void declarePageFrame(controls::Frame& frame, controls::TabControl& tabs, int page, std::string caption,
                      Geometry geometry)
{
    place(frame, tabs, geometry, page);
    frame.setCaption(std::move(caption));
}

// Every text box gets the Arial text-box font here; callers that want the build's name font call
// setFont again afterwards.
void declareTextBox(TextBox& box, Control& container, Geometry geometry, int maxLength,
                    TextAlignment alignment = TextAlignment::Center, std::string tooltip = {})
{
    place(box, container, geometry);
    box.setMaxLength(maxLength);
    box.setAlignment(alignment);
    box.setFont(textBoxFont());
    box.setTooltip(std::move(tooltip));
}

// items is taken by value, so a shared vector such as the officer list is copied into each list.
void declarePickList(controls::ComboBox& list, Control& container, Geometry geometry, std::vector<std::string> items,
                     std::string tooltip = {})
{
    place(list, container, geometry);
    list.setItems(std::move(items));
    list.setFont(pickListFont());
    list.setTooltip(std::move(tooltip));
}

}  // namespace

Form1::Form1(controls::Host& host, const BuildSettings& build, platform::Registry& registry)
    : Form(host, "Form1"),
      Frame1(*this, "Frame1"), List1(*this, "List1"), Command1(*this, "Command1"), Command3(*this, "Command3"),
      Command5(*this, "Command5"), Command2(*this, "Command2"), SSTab1(*this, "SSTab1"),
      Frame2(*this, "Frame2"), Text1(*this, "Text1"), Text2(*this, "Text2"), Text3(*this, "Text3"),
      Combo26(*this, "Combo26"), Combo36(*this, "Combo36"), Text10(*this, "Text10"), Text11(*this, "Text11"),
      Text12(*this, "Text12"), Combo35(*this, "Combo35"), Frame3(*this, "Frame3"), Text9(*this, "Text9"),
      Text13(*this, "Text13"), Command4(*this, "Command4"), Frame4(*this, "Frame4"), Text14(*this, "Text14"),
      Frame5(*this, "Frame5"), Text4(*this, "Text4"), Text5(*this, "Text5"), Text6(*this, "Text6"),
      Text7(*this, "Text7"), Text8(*this, "Text8"), Combo48(*this, "Combo48"), Combo49(*this, "Combo49"),
      Combo50(*this, "Combo50"), Combo51(*this, "Combo51"), Combo52(*this, "Combo52"), Label46(*this, "Label46"),
      Combo1(*this, "Combo1"), Combo25(*this, "Combo25"), Combo24(*this, "Combo24"), Combo23(*this, "Combo23"),
      Combo22(*this, "Combo22"), Combo21(*this, "Combo21"), Combo20(*this, "Combo20"), Frame6(*this, "Frame6"),
      Combo2(*this, "Combo2"), Combo3(*this, "Combo3"), Combo4(*this, "Combo4"), Combo5(*this, "Combo5"),
      Combo6(*this, "Combo6"), Combo18(*this, "Combo18"), Combo19(*this, "Combo19"), Combo17(*this, "Combo17"),
      Combo7(*this, "Combo7"), Combo8(*this, "Combo8"), Frame7(*this, "Frame7"), Check1(*this, "Check1"),
      Check2(*this, "Check2"), Check3(*this, "Check3"), Check4(*this, "Check4"), Check5(*this, "Check5"),
      Frame8(*this, "Frame8"), Combo33(*this, "Combo33"), Combo34(*this, "Combo34"), Combo32(*this, "Combo32"),
      Combo30(*this, "Combo30"), Combo31(*this, "Combo31"), Combo37(*this, "Combo37"), Text15(*this, "Text15"),
      Text17(*this, "Text17"), Text16(*this, "Text16"),
      Command6(build.HasRosterCopyCommand ? std::optional<controls::CommandButton>(std::in_place, *this, "Command6")
                                          : std::nullopt),
      Frame9(*this, "Frame9"), Combo38(*this, "Combo38"), Combo39(*this, "Combo39"), Combo40(*this, "Combo40"),
      Combo41(*this, "Combo41"), Combo42(*this, "Combo42"), Frame10(*this, "Frame10"), Combo43(*this, "Combo43"),
      Combo44(*this, "Combo44"), Combo45(*this, "Combo45"), Combo46(*this, "Combo46"), Combo47(*this, "Combo47"),
      Frame11(*this, "Frame11"), Combo16(*this, "Combo16"), Combo9(*this, "Combo9"), Combo10(*this, "Combo10"),
      Combo11(*this, "Combo11"), Combo12(*this, "Combo12"), Combo13(*this, "Combo13"), Combo14(*this, "Combo14"),
      Combo15(*this, "Combo15"), Combo29(*this, "Combo29"), Combo28(*this, "Combo28"), Combo27(*this, "Combo27"),
      Image1(*this, "Image1"), Combo53(*this, "Combo53"), Frame12(*this, "Frame12"), Label9(*this, "Label9"),
      Timer1(build.HasSaveLockTimer ? std::optional<controls::Timer>(std::in_place, *this, "Timer1") : std::nullopt),
      build_(build), registry_(registry),
      imageSettingsWindow_([this] {
          // The factory runs each time the image settings window is opened; it hands the new
          // window the face-number box Text9 and this window.
          return std::make_unique<portrait::Form2>(this->host(), build_, registry_, Text9, *this);
      })
{
    // Layout comes first, then the field table, then the handlers, so no handler is connected
    // while the controls are being set up.
    declareWindow();
    declareRosterFrame();
    declareBasicPage();
    declareAbilityPage();
    declareRelationPage();
    declareModelPage();
    declareAboutPage();
    // fields_ holds addresses of this object's member controls, so the bindings stay tied to this
    // Form1 object.
    fields_ = declareFields();
    bindHandlers();
}

// Creates a caption label named by its position among the caption labels, skipping the member
// labels Label9 and Label46. captionLabels_ is a deque, so adding a label keeps the earlier labels
// and the returned reference valid.
controls::Label& Form1::addLabel(Control& container, std::string caption, Geometry geometry)
{
    // Caption labels take the names the window's own labels leave free.
    static constexpr int NamedLabels[] = {9, 46};
    // Example: the 9th label starts at 9 and becomes Label10; the 45th starts at 45, becomes 46
    // after passing 9, then 47 after passing 46. The taken numbers must stay in ascending order
    // for this shift to work.
    int number = static_cast<int>(captionLabels_.size()) + 1;
    for (const int taken : NamedLabels)
        number += number >= taken ? 1 : 0;
    controls::Label& label = captionLabels_.emplace_back(*this, "Label" + std::to_string(number));
    place(label, container, geometry);
    label.setCaption(std::move(caption));
    return label;
}

void Form1::declareWindow()
{
    setCaption(std::string(build_.WindowTitle));
    setClientSize(ClientWidth, ClientHeight);
}

void Form1::declareRosterFrame()
{
    Frame1.setCaption("武將列表");
    Frame1.setGeometry({120, 120, 1455, 5895});
    place(List1, Frame1, {120, 270, 1215, 3480});
    int top = 3840;
    // The buttons are 420 tall and 480 apart, with tops at 3840, 4320, 4800 and 5280.
    for (auto* button : {&Command1, &Command3, &Command5, &Command2}) {
        place(*button, Frame1, {120, top, 1215, 420});
        top += 480;
    }
    Command1.setCaption("開啟武將檔");
    Command3.setCaption("製造新武將");
    Command5.setCaption("刪除新武將");
    Command2.setCaption("儲存變更");
    // Only 開啟武將檔 is usable when the window opens.
    for (auto* button : {&Command3, &Command5, &Command2})
        button->setEnabled(false);

    SSTab1.setGeometry({1680, 225, 5775, 5775});
    SSTab1.setTabCaptions({"基本資料", "能力特質", "人物關係", "3D模組", "關於"});
    SSTab1.setEnabled(build_.TabsEnabledAtStart);
}

void Form1::declareBasicPage()
{
    constexpr int Page = 0;
    declarePageFrame(Frame2, SSTab1, Page, "", {120, 420, 5535, 1320});
    addLabel(Frame2, "姓", {120, 300 + LabelTopInRow, 255, 300});
    addLabel(Frame2, "名", {1065, 300 + LabelTopInRow, 255, 300});
    addLabel(Frame2, "字", {2010, 300 + LabelTopInRow, 255, 300});
    // The name boxes and the biography use the build's font instead of the Arial text-box font.
    const Font names = fonts::textBoxFont(build_.TextBoxFont);
    // Name boxes sit 945 apart, each 255 right of its caption. maxLength 2 limits what can be
    // typed, while storeText separately limits the encoded bytes to the field's width.
    for (auto [box, left] : {std::pair{&Text1, 375}, {&Text2, 1320}, {&Text3, 2265}}) {
        declareTextBox(*box, Frame2, {left, 270, 615, 405}, 2, TextAlignment::Left);
        box->setFont(names);
    }
    addLabel(Frame2, "性別", {3000, 300 + LabelTopInRow, 480, 300});
    declarePickList(Combo26, Frame2, {3480, 300, 690, RowHeight}, vocabulary::sexItems());
    addLabel(Frame2, "生地", {4260, 300 + LabelTopInRow, 480, 300});
    declarePickList(Combo36, Frame2, {4740, 300, 690, RowHeight}, vocabulary::birthplaceItems());

    constexpr int SecondRow = 840;
    int left = 120;
    // Each year column is 1170 wide, with boxes at 720, 1890 and 3060. The death-cause caption
    // therefore lands at 3630 and its list at 4110, ending at 5400 inside the 5535-wide frame.
    for (auto [box, caption] : {std::pair{&Text10, "登場年"}, {&Text11, "出生年"}, {&Text12, "死亡年"}}) {
        addLabel(Frame2, caption, {left, SecondRow + LabelTopInRow, 600, 300});
        // The tooltip range is only a hint: storeField accepts any 16-bit year.
        declareTextBox(*box, Frame2, {left + 600, SecondRow, 480, RowHeight}, 3, TextAlignment::Center, "130-353");
        left += 1170;
    }
    addLabel(Frame2, "死因", {left, SecondRow + LabelTopInRow, 480, 300});
    declarePickList(Combo35, Frame2, {left + 480, SecondRow, 1290, RowHeight}, vocabulary::deathCauseItems());

    declarePageFrame(Frame3, SSTab1, Page, "顏CG快速設定", {120, 1800, 5535, 780});
    addLabel(Frame3, "編號", {120, 330 + LabelTopInRow, 480, 300});
    declareTextBox(Text9, Frame3, {600, 330, 900, RowHeight}, 0);
    addLabel(Frame3, "變換年齡", {1680, 330 + LabelTopInRow, 840, 300});
    declareTextBox(Text13, Frame3, {2520, 330, 720, RowHeight}, 0);
    place(Command4, Frame3, {3960, 285, 1335, 420});
    Command4.setCaption("詳細設置");
    // 詳細設置 starts disabled, like the roster commands.
    Command4.setEnabled(false);

    declarePageFrame(Frame4, SSTab1, Page, "列傳", {120, 2640, 5535, 3015});
    declareTextBox(Text14, Frame4, {120, 300, 5295, 2595}, 250, TextAlignment::Left);
    Text14.setMultiLine(true);
    Text14.setFont(names);
}

void Form1::declareAbilityPage()
{
    constexpr int Page = 1;
    constexpr int Spacing = 405;
    declarePageFrame(Frame5, SSTab1, Page, "能力設定", {120, 420, 3060, 4080});
    const std::pair<TextBox*, controls::ComboBox*> abilityRows[] = {
        {&Text4, &Combo48}, {&Text5, &Combo49}, {&Text6, &Combo50}, {&Text7, &Combo51}, {&Text8, &Combo52}};
    const char* const abilityCaptions[] = {"統率", "武力", "知力", "政治", "魅力"};
    int top = 300;
    for (int row = 0; row < 5; ++row, top += Spacing) {
        addLabel(Frame5, abilityCaptions[row], {120, top + LabelTopInRow, 480, 300});
        // Rows start at 300 and step 405, so the five abilities sit from 300 to 1920 and the sum
        // row at 2325. The 1-100 tooltip is not enforced, since Ability accepts any 32-bit number
        // and keeps its low byte.
        declareTextBox(*abilityRows[row].first, Frame5, {600, top, 480, RowHeight}, 3, TextAlignment::Center, "1-100");
        declarePickList(*abilityRows[row].second, Frame5, {1200, top, 1440, RowHeight}, vocabulary::growthItems());
    }
    addLabel(Frame5, "總和", {120, top + LabelTopInRow, 480, 300});
    // Label46 gets no caption here; Label46_Click writes the sum into it.
    place(Label46, Frame5, {600, top + LabelTopInRow, 480, 300});
    Label46.setFont(fonts::arial(9.75, true));
    Label46.setTooltip("按一下重新整理");
    addLabel(Frame5, "特技", {1200, top + LabelTopInRow, 480, 300});
    declarePickList(Combo1, Frame5, {1680, top, 1260, RowHeight}, vocabulary::skillItems());
    top += Spacing;

    const char* const aptitudeCaptions[] = {"槍兵適性", "戟兵適性", "弩兵適性", "騎兵適性", "兵器適性", "水軍適性"};
    controls::ComboBox* const aptitudeLists[] = {&Combo25, &Combo24, &Combo23, &Combo22, &Combo21, &Combo20};
    // Aptitudes fill two columns top to bottom, with index = column * 3 + row. The left column
    // holds spear, halberd and crossbow, the right one cavalry, siege and navy, at tops 2730, 3135
    // and 3540.
    for (int row = 0; row < 3; ++row, top += Spacing) {
        for (int column = 0; column < 2; ++column) {
            const int index = column * 3 + row;
            const int left = 120 + column * 1440;
            addLabel(Frame5, aptitudeCaptions[index], {left, top + LabelTopInRow, 720, 300});
            declarePickList(*aptitudeLists[index], Frame5, {left + 720, top, 660, RowHeight},
                            vocabulary::aptitudeItems());
        }
    }

    declarePageFrame(Frame6, SSTab1, Page, "人格特質", {3240, 420, 2415, 4080});
    struct PersonalityRow {
        const char* caption;
        controls::ComboBox* list;
        std::vector<std::string> items;
        std::string tooltip;
    };
    const PersonalityRow personalityRows[] = {
        {"舌戰", &Combo2, vocabulary::debateTopicItems(), "舌戰拿手話題"},
        {"義理", &Combo3, vocabulary::levelItems(), ""},
        {"野望", &Combo4, vocabulary::levelItems(), ""},
        {"啟用", &Combo5, vocabulary::recruitCriterionItems(), "錄用標準"},
        {"性格", &Combo6, vocabulary::temperamentItems(), ""},
        {"聲音", &Combo18, vocabulary::voiceItems(), ""},
        {"口調", &Combo19, vocabulary::speechToneItems(), ""},
        {"擁漢", &Combo17, vocabulary::hanLoyaltyItems(), ""},
        {"志向", &Combo7, vocabulary::aspirationItems(), ""},
        {"地緣", &Combo8, vocabulary::localAttachmentItems(), std::string(build_.LocalAttachmentTooltip)},
    };
    top = 300;
    for (const PersonalityRow& row : personalityRows) {
        controls::Label& label = addLabel(Frame6, row.caption, {120, top + LabelTopInRow, 480, 300});
        // Only the 地緣 row's caption carries a tooltip of its own.
        if (row.list == &Combo8)
            label.setTooltip("地緣執著？");
        declarePickList(*row.list, Frame6, {660, top, 1635, RowHeight}, row.items, row.tooltip);
        // Ten rows 375 apart end at 3675 + 330 = 4005, inside the frame's 4080 height.
        top += 375;
    }

    declarePageFrame(Frame7, SSTab1, Page, "舌戰技能", {120, 4560, 5535, 780});
    int left = 240;
    for (auto [box, caption] : {std::pair{&Check1, "大喝"}, {&Check2, "詭辯"}, {&Check3, "無視"},
                                {&Check4, "鎮靜"}, {&Check5, "逆上"}}) {
        // Check boxes start at 240 and step 1080, so the last one ends at 5280; Check1 to Check5
        // hold debate bits 3 to 7 in the field table.
        place(*box, Frame7, {left, 255, 720, 420});
        box->setCaption(caption);
        left += 1080;
    }
}

void Form1::declareRelationPage()
{
    constexpr int Page = 2;
    constexpr int Spacing = 405;
    declarePageFrame(Frame8, SSTab1, Page, "人物關係設定", {120, 420, 2880, 4500});
    // One officer item list is built and copied into each of the 16 officer pick lists;
    // Command6_Click later rewrites their items from the roster.
    const std::vector<std::string> officers = vocabulary::officerPickListItems(build_.OfficerPickListNames);
    int top = 300;
    for (auto [list, caption] : {std::pair{&Combo33, "父"}, {&Combo34, "母"}, {&Combo32, "配偶"},
                                 {&Combo30, "義兄弟"}, {&Combo31, "義兄弟"}, {&Combo37, "契合武將"}}) {
        addLabel(Frame8, caption, {120, top + LabelTopInRow, 720, 300});
        declarePickList(*list, Frame8, {840, top, 1920, RowHeight}, officers);
        top += Spacing;
    }
    struct NumberRow {
        TextBox* box;
        const char* caption;
        int maxLength;
        const char* tooltip;
    };
    // These rows continue below the six officer lists, at 2730, 3135 and 3540. Their tooltip
    // ranges are hints only: storeField checks just the 16-bit range, and keeps one byte for 世代
    // and 相性.
    for (const NumberRow& row : {NumberRow{&Text15, "血緣", 4, "0-1099"}, NumberRow{&Text17, "世代", 1, "0-9"},
                                 NumberRow{&Text16, "相性", 3, "0-255"}}) {
        addLabel(Frame8, row.caption, {120, top + LabelTopInRow, 720, 300});
        declareTextBox(*row.box, Frame8, {840, top, 720, RowHeight}, row.maxLength, TextAlignment::Center, row.tooltip);
        top += Spacing;
    }
    // Without the roster copy command, the space under the number rows stays empty.
    if (Command6) {
        place(*Command6, Frame8, {240, top + 45, 2295, 420});
        Command6->setCaption("載入新武將至武將列表");
    }

    declarePageFrame(Frame9, SSTab1, Page, "親近武將", {3120, 420, 2535, 2190});
    declarePageFrame(Frame10, SSTab1, Page, "厭惡武將", {3120, 2700, 2535, 2190});
    const std::pair<controls::Frame*, std::array<controls::ComboBox*, 5>> referenceFrames[] = {
        {&Frame9, {&Combo38, &Combo39, &Combo40, &Combo41, &Combo42}},
        {&Frame10, {&Combo43, &Combo44, &Combo45, &Combo46, &Combo47}}};
    for (const auto& [frame, lists] : referenceFrames) {
        top = 300;
        // Five lists 360 apart have tops from 300 to 1740, ending at 2070 inside each 2190-high
        // frame.
        for (controls::ComboBox* list : lists) {
            declarePickList(*list, *frame, {180, top, 2175, RowHeight}, officers);
            top += 360;
        }
    }
}

void Form1::declareModelPage()
{
    constexpr int Page = 3;
    declarePageFrame(Frame11, SSTab1, Page, "3D模組", {120, 420, 2760, 4500});
    const std::vector<std::string> parts = vocabulary::modelPartItems();
    struct ModelRow {
        controls::ComboBox* list;
        const char* caption;
        std::vector<std::string> items;
    };
    // Each row copies its items; Combo29 gets none.
    const ModelRow rows[] = {
        {&Combo16, "骨架", vocabulary::modelBodyItems()}, {&Combo9, "髮帽", parts}, {&Combo10, "臉", parts},
        {&Combo11, "衣褲", parts}, {&Combo12, "披風", parts}, {&Combo13, "護腕", parts},
        {&Combo14, "鞋", parts}, {&Combo15, "箭袋", parts}, {&Combo29, "武左", {}},
        {&Combo28, "武右", vocabulary::weaponItems()}, {&Combo27, "馬", vocabulary::horseItems()}};
    int top = 300;
    for (const ModelRow& row : rows) {
        addLabel(Frame11, row.caption, {120, top + LabelTopInRow, 540, 300});
        declarePickList(*row.list, Frame11, {660, top, 1980, RowHeight}, row.items);
        top += 375;
    }
    // Combo29 is disabled, and declareFields binds no field to it, so loading and saving never
    // touch it.
    Combo29.setEnabled(false);

    place(Image1, SSTab1, {2985, 480, 2580, 4260}, Page);
    Image1.setTooltip("按一下快速設置");
    // addLabel places the label without a page, so it is placed again on the model page of the tab
    // control.
    addLabel(SSTab1, "參照", {2985, 4845, 480, 300}).placeIn(SSTab1, Page);
    place(Combo53, SSTab1, {3480, 4800, 2085, RowHeight}, Page);
    // Combo53_Click loads 3D\<position>.jpg for the chosen preset, and Image1_Click copies the
    // same position into the seven part lists. A preset's position must therefore also be a valid
    // part position.
    Combo53.setItems(vocabulary::presetItems(build_.PresetNoneItem));
    Combo53.setFont(pickListFont());
}

void Form1::declareAboutPage()
{
    constexpr int Page = 4;
    // Wide enough for the label on one line in this system's fonts, and
    // still in the middle of the page.
    declarePageFrame(Frame12, SSTab1, Page, "", {2160, 2610, 1455, 855});
    place(Label9, Frame12, {60, 240, 1335, 540});
    Label9.setCaption(std::string(build_.BuildLabel));
}

void Form1::bindHandlers()
{
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    if (Command6)
        Command6->onClick = [this] { Command6_Click(); };
    List1.onClick = [this] { List1_Click(); };
    Combo53.onClick = [this] { Combo53_Click(); };
    Image1.onClick = [this] { Image1_Click(); };
    Label46.onClick = [this] { Label46_Click(); };
    // Command6 and Timer1 exist only in builds that ask for them, so their handlers are connected
    // only then; the timer's interval is set to 3000.
    if (Timer1) {
        Timer1->setInterval(3000);
        Timer1->onTimer = [this] { Timer1_Timer(); };
    }
}

// These are the same 16 lists that receive the officer items in declareRelationPage.
std::array<controls::ComboBox*, 16> Form1::officerPickLists()
{
    return {&Combo30, &Combo31, &Combo32, &Combo33, &Combo34, &Combo37, &Combo38, &Combo39,
            &Combo40, &Combo41, &Combo42, &Combo43, &Combo44, &Combo45, &Combo46, &Combo47};
}

}  // namespace officer
