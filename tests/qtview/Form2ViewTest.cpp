/*
 * Tests the image settings window (portrait::Form2) through its Qt view, on a made-up
 * installation. The fixture writes the install path into a test registry and creates a face
 * archive holding one face painted in FaceColour. It sets the main window's Text9 to the first
 * face, then loads the form and shows the view. The tests check the window's layout and accessible
 * names, how option buttons follow their controls, text changes made through the accessibility
 * interface, and that the picture shows the whole face inside its border.
 */
#include "qtview/FormView.h"

#include "AccessibleTree.h"

#include "platform/ByteFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/Form2.h"
#include "support/MainWindowStub.h"
#include "support/ScriptedHost.h"
#include "support/TestHome.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qtview_tests {
namespace {

// The first historical face, painted in one colour (stored blue, green, red).
const QColor FaceColour(0xE0, 0x80, 0x20);

// The image settings window on the screen, opened on the first historical
// face of a made-up installation whose face archive holds only that face.
class Form2ViewTest : public ::testing::Test {
protected:
    // These steps must run in this order: the files and the registry value exist, and Text9 is
    // set, before form.load() reads them, and the view is shown last.
    Form2ViewTest()
    {
        const auto game = home.root() / "Game";
        // The value ends in a slash after the game folder's path.
        home.registry().write(build.InstallInfoValuePath, game.string() + "/");
        const auto archive = game / "Media/face/san11face00.fce";
        std::filesystem::create_directories(archive.parent_path());
        std::vector<std::uint8_t> face(portrait::FacePixelBlockSize);
        // Writes the pixels three bytes at a time, blue first, so every pixel of the face has the
        // same colour.
        for (std::size_t i = 0; i < face.size(); i += 3) {
            face[i] = static_cast<std::uint8_t>(FaceColour.blue());
            face[i + 1] = static_cast<std::uint8_t>(FaceColour.green());
            face[i + 2] = static_cast<std::uint8_t>(FaceColour.red());
        }
        // Creates the archive and writes the face at FaceDataStart, so it becomes the archive's
        // first face.
        platform::ByteFile::create(archive).writeAt(portrait::FaceDataStart, face);
        // Text9 names face 0000, so the form opens on it.
        mainWindow.Text9.setText("0000");
        form.load();
        view.show();
    }

    template <typename Widget>
    Widget& widget(const char* name)
    {
        // Unlike the main window's helper, this looks only among widgets already built.
        auto* found = view.findChild<Widget*>(name);
        if (!found)
            throw std::logic_error(std::string("no widget ") + name);
        return *found;
    }

    // The members are set up in declaration order, and form takes references to build, home's
    // registry, host and mainWindow. Those must therefore be declared before it, and view after
    // it.
    const BuildSettings& build = velmoraSettings();
    testing_support::TestHome home;
    testing_support::ScriptedHost host;
    testing_support::MainWindowStub mainWindow{host};
    portrait::Form2 form{host, build, home.registry(), mainWindow.Text9, mainWindow};
    qtview::FormView view{form};
};

TEST_F(Form2ViewTest, EveryControlHasItsWidget)
{
    for (const controls::Control* control : form.controls())
        EXPECT_NE(view.findChild<QWidget*>(QString::fromStdString(control->name())), nullptr) << control->name();
}

TEST_F(Form2ViewTest, TheWindowHasAFixedSizeOf7140By4620Twips)
{
    // 7140 / 15 = 476 and 4620 / 15 = 308, at 15 twips to a pixel.
    EXPECT_EQ(view.size(), QSize(476, 308));
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_EQ(view.windowTitle(), "圖像設置");
}

TEST_F(Form2ViewTest, OptionButtonsShowNoTextAndTheirLabelsStandLeftOfThem)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Label1", "Option1"}, {"Label2", "Option2"}, {"Label3", "Option3"}, {"Label5", "Option4"}};
    for (const auto& [label, option] : rows) {
        SCOPED_TRACE(option);
        const QRadioButton& button = widget<QRadioButton>(option);
        EXPECT_TRUE(button.text().isEmpty());
        // A label's right edge must lie at or left of its button's left edge.
        EXPECT_LE(widget<QLabel>(label).geometry().right(), button.geometry().left());
    }
    EXPECT_EQ(widget<QLabel>("Label1").text(), "史實一般");
}

TEST_F(Form2ViewTest, OptionButtonsReadAsRadioButtonsNamedByTheLabelsBesideThem)
{
    // Only the radio-button nodes are kept, in tree order, and each is named by the label beside
    // it.
    EXPECT_EQ(spokenNames(*QAccessible::queryAccessibleInterface(&view), QAccessible::RadioButton),
              QStringList({"史實一般", "史實變臉", "新武將", "追加CG"}));
}

TEST_F(Form2ViewTest, ControlsWithoutACaptionOrLabelAreSpokenByTheirFrameOrNotAtAll)
{
    const std::pair<const char*, QString> expected[] = {
        {"Text1", "顏CG搜尋"}, {"List1", "顏CG搜尋"}, {"Picture1", ""}};
    for (const auto& [name, spoken] : expected)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget<QWidget>(name))->text(QAccessible::Name), spoken)
            << name;
    EXPECT_TRUE(speaksNoControlName(view, form));
}

TEST_F(Form2ViewTest, OptionButtonsShowWhatTheirControlsHold)
{
    const std::vector<QRadioButton*> buttons = {&widget<QRadioButton>("Option1"), &widget<QRadioButton>("Option2"),
                                                &widget<QRadioButton>("Option3"), &widget<QRadioButton>("Option4")};
    const auto checked = [&buttons] {
        std::vector<bool> shown;
        for (const QRadioButton* button : buttons)
            shown.push_back(button->isChecked());
        return shown;
    };
    // The loaded form starts with Option1 on, as it does for the face named in Text9.
    ASSERT_TRUE(form.Option1.value());

    form.Option1.setValue(false);
    // Clearing the chosen option from code leaves all four widgets unchecked.
    EXPECT_EQ(checked(), std::vector<bool>({false, false, false, false}));

    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_TRUE(form.Option3.value());
    // A click sets the control, and the other widgets follow it.
    EXPECT_EQ(checked(), std::vector<bool>({false, false, true, false}));

    form.Option2.setValue(true);
    // Setting Option2 from code clears Option3's widget.
    EXPECT_EQ(checked(), std::vector<bool>({false, true, false, false}));
}

TEST_F(Form2ViewTest, AnOptionSwitchedByAnAccessibilityToolChoosesItsCategory)
{
    const auto toggle = [this](const char* name) {
        QAccessible::queryAccessibleInterface(&widget<QRadioButton>(name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle("Option3");
    EXPECT_TRUE(form.Option3.value());
    EXPECT_FALSE(form.Option1.value());
    // Choosing a category enables that category's list and disables the list of the first
    // category.
    EXPECT_TRUE(widget<QComboBox>("Combo3").isEnabled()) << "the category's list";
    EXPECT_FALSE(widget<QComboBox>("Combo1").isEnabled());

    toggle("Option3");  // already chosen: stays chosen
    EXPECT_TRUE(form.Option3.value());
    EXPECT_TRUE(widget<QRadioButton>("Option3").isChecked());
    EXPECT_TRUE(widget<QComboBox>("Combo3").isEnabled());
}

TEST_F(Form2ViewTest, TheSearchFindsWhatAnAccessibilityToolPutInTheSearchBox)
{
    QLineEdit& box = widget<QLineEdit>("Text1");
    QAccessibleInterface& accessible = *QAccessible::queryAccessibleInterface(&box);
    // Typing first gives the box some text, so the accessible setText has to replace it.
    QTest::keyClicks(&box, "1");
    accessible.setText(QAccessible::Value, "張飛");
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);

    const QListWidget& rows = widget<QListWidget>("List1");
    ASSERT_GT(rows.count(), 0);
    for (int row = 0; row < rows.count(); ++row)
        EXPECT_TRUE(rows.item(row)->text().contains("張飛")) << rows.item(row)->text().toStdString();

    // Five characters put in keep the first four, in both the widget and the control.
    accessible.setText(QAccessible::Value, "諸葛亮孔明");
    EXPECT_EQ(box.text(), QString("諸葛亮孔"));
    EXPECT_EQ(form.Text1.text(), "諸葛亮孔");
}

TEST_F(Form2ViewTest, DropDownListsCannotBeTypedInto)
{
    for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo5"})
        EXPECT_FALSE(widget<QComboBox>(name).isEditable()) << name;
    // The first list shows face 0000 as chosen, taken from Text9.
    EXPECT_EQ(widget<QComboBox>("Combo1").currentText(), "0000 楊奉");
}

TEST_F(Form2ViewTest, ThePictureBoxShowsTheWholeFaceInsideItsBorder)
{
    // Waits until the window is on screen, so grab() paints real pixels.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QLabel& picture = widget<QLabel>("Picture1");
    const QRect inside = picture.contentsRect();
    EXPECT_GE(inside.width(), 240);
    EXPECT_GE(inside.height(), 240);
    EXPECT_EQ(picture.pixmap().size(), QSize(240, 240));

    const QImage shown = picture.grab().toImage();
    // Each of the four corner pixels of a 240-pixel square starts at the inside's top-left corner.
    // If all four show the face's colour, the whole face lies inside the border, uncut.
    for (const QPoint corner : {inside.topLeft(), inside.topLeft() + QPoint(239, 0), inside.topLeft() + QPoint(0, 239),
                                inside.topLeft() + QPoint(239, 239)})
        EXPECT_EQ(shown.pixelColor(corner), FaceColour) << corner.x() << "," << corner.y();
}

}  // namespace
}  // namespace qtview_tests
