/*
 * Builds the image settings window. The constructor creates every control on this form by name.
 * declareControls then places the controls in twips and fills the three game lists, and
 * bindHandlers routes each control event to its handler method. The critical-hit window is made
 * only on demand through critPictureWindow_, whose factory passes this form along. Filling the
 * added-face list and every list's selection is left to Form_Load.
 */
#include "portrait/Form2.h"

#include "portrait/FaceLists.h"
#include "portrait/Form3.h"
#include "settings/WindowFonts.h"

#include <memory>

// The design of the image settings window: every control's place (in twips,
// inside its container), caption, limits, items and state when it opens.

namespace portrait {
namespace {

using controls::Control;
using controls::Geometry;

constexpr int ClientWidth = 7140;
constexpr int ClientHeight = 4620;

// The container is set before the geometry, so the coordinates count from the container. Text1's
// 120, 240 therefore lies inside Frame1, not inside the form.
void place(Control& control, Geometry geometry, Control* container = nullptr)
{
    if (container)
        control.placeIn(*container);
    control.setGeometry(geometry);
}

}  // namespace

// Members are built in declaration order, so the controls exist before the references. The factory
// lambda uses build_, registry_ and this only when it is called, after construction.
Form2::Form2(controls::Host& host, const BuildSettings& build, const platform::Registry& registry,
             controls::TextBox& faceNumberBox, controls::Form& mainWindow)
    : Form(host, "Form2"),
      Picture1(*this, "Picture1"), Frame1(*this, "Frame1"), Text1(*this, "Text1"), Command1(*this, "Command1"),
      List1(*this, "List1"), Frame2(*this, "Frame2"), Label1(*this, "Label1"), Option1(*this, "Option1"),
      Combo1(*this, "Combo1"), Label2(*this, "Label2"), Option2(*this, "Option2"), Combo2(*this, "Combo2"),
      Label3(*this, "Label3"), Option3(*this, "Option3"), Combo3(*this, "Combo3"), Label5(*this, "Label5"),
      Option4(*this, "Option4"), Combo5(*this, "Combo5"), Command3(*this, "Command3"), Command2(*this, "Command2"),
      build_(build), registry_(registry), faceNumberBox_(faceNumberBox), mainWindow_(mainWindow),
      critPictureWindow_([this] { return std::make_unique<Form3>(this->host(), build_, registry_, *this); })
{
    // Layout comes before handlers, so any event raised while controls are set up finds no handler
    // bound yet.
    declareControls();
    bindHandlers();
}

// Defaulted here, where Form3.h is included, so destroying critPictureWindow_ sees the complete
// Form3 type that the header only forward-declares.
Form2::~Form2() = default;

void Form2::declareControls()
{
    setCaption("圖像設置");
    setClientSize(ClientWidth, ClientHeight);

    // A whole 240 × 240 face inside a one-pixel border.
    place(Picture1, {120, 120, 3660, 3660});

    place(Frame1, {3960, 120, 3015, 2055});
    Frame1.setCaption("顏CG搜尋");
    place(Text1, {120, 240, 2100, 360}, &Frame1);
    // Four characters, the width of a face number such as "0012".
    Text1.setMaxLength(4);
    Text1.setFont(fonts::textBoxFont(build_.TextBoxFont, 12));
    place(Command1, {2340, 240, 540, 360}, &Frame1);
    Command1.setCaption("搜尋");
    Command1.setEnabled(false);
    place(List1, {120, 720, 2775, 1140}, &Frame1);

    place(Frame2, {3960, 2280, 3015, 2175});
    Frame2.setCaption("顏CG");
    struct CategoryRow {
        controls::Label& label;
        const char* caption;
        controls::OptionButton& option;
        controls::ComboBox& list;
        int labelTop;
        int optionTop;
        int listTop;
        int listWidth;
    };
    // Row order matches categories(). Option4 and Combo5 therefore form the added-face row,
    // whatever their numbers.
    const CategoryRow rows[] = {
        {Label1, "史實一般", Option1, Combo1, 315, 270, 240, 1620},
        {Label2, "史實變臉", Option2, Combo2, 795, 750, 720, 1500},
        {Label3, "新武將", Option3, Combo3, 1290, 1230, 1200, 1500},
        {Label5, "追加CG", Option4, Combo5, 1755, 1710, 1680, 1830},
    };
    for (const CategoryRow& row : rows) {
        // The label names the row; the option button shows only its circle.
        place(row.label, {90, row.labelTop, 720, 195}, &Frame2);
        row.label.setCaption(row.caption);
        place(row.option, {840, row.optionTop, 255, 300}, &Frame2);
        place(row.list, {1095, row.listTop, row.listWidth, 345}, &Frame2);
        row.list.setFont(fonts::arial(9));
        // Every list starts disabled. In the shown code only chooseCategory enables one, so a list
        // becomes usable only through its row's option click.
        row.list.setEnabled(false);
    }
    // The historical names depend on the build's name set; the numbers do not. Combo5 stays empty
    // here, because Form_Load fills it from the player's files.
    Combo1.setItems(historicalFaceItems(build_.HistoricalFaceListNames));
    Combo2.setItems(alternateFaceItems());
    Combo3.setItems(newOfficerFaceItems());

    // Command3 is left enabled here. Form_Load disables it when no face is preselected, and
    // chooseCategory enables it again.
    place(Command3, {480, 3960, 1215, 420});
    Command3.setCaption("爆擊圖片");
    place(Command2, {2280, 3960, 1215, 420});
    Command2.setCaption("套用並返回");
}

void Form2::bindHandlers()
{
    // Every event goes through a member function, so a handler can also be called directly, as
    // chooseCategory calls the previews.
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Option3.onClick = [this] { Option3_Click(); };
    Option4.onClick = [this] { Option4_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    Combo5.onClick = [this] { Combo5_Click(); };
    Picture1.onChange = [this] { Picture1_Change(); };
    Text1.onChange = [this] { Text1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    List1.onClick = [this] { List1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

Form3* Form2::openCritPictureWindow() const
{
    // Per the header, this returns nullptr while the critical-hit window is not open.
    return critPictureWindow_.open();
}

}  // namespace portrait
