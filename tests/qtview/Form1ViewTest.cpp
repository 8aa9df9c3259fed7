/*
 * Drives the main officer form through its Qt window, built on a Form1Fixture that supplies the
 * build settings and the stored roster slots. Each test clicks or types into real widgets, or acts
 * through the accessibility interface, and then checks both the widget and the control behind it.
 * Several tests also read back what Command2 saved into a fixture slot. Most tests first click
 * Command1 to open the roster, because the pages stay disabled until then. A subclass repeats the
 * setup with another build, in which the pages are usable at once.
 */
#include "qtview/FormView.h"

#include "AccessibleTree.h"
#include "officer/Form1Fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qtview_tests {
namespace {

using testing_support::Form1Fixture;

// The main window on the screen, driven through its widgets.
class Form1ViewTest : public ::testing::Test {
protected:
    // The members are set up in declaration order: the fixture first, then the form it starts,
    // then the view over that form. The default build can be replaced by a subclass.
    explicit Form1ViewTest(const BuildSettings& build = velmoraSettings()) : fixture(build), form(fixture.start()), view(form)
    {
        view.show();
    }

    // The widget of a control, built now if its page has not been shown.
    template <typename Widget>
    Widget& widget(const char* name)
    {
        // view.widgetOf builds a page that has not been shown yet. An unknown name or a widget of
        // another type throws, so the test fails with the control's name instead of going through
        // a null pointer.
        const controls::Control* control = form.find(name);
        auto* found = control ? qobject_cast<Widget*>(view.widgetOf(*control)) : nullptr;
        if (!found)
            throw std::logic_error(std::string("no widget ") + name);
        return *found;
    }

    Form1Fixture fixture;
    officer::Form1& form;
    qtview::FormView view;
};

TEST_F(Form1ViewTest, PagesCannotBeUsedUntilTheRosterIsOpened)
{
    EXPECT_FALSE(widget<QLineEdit>("Text1").isEnabled());
    EXPECT_FALSE(widget<QPlainTextEdit>("Text14").isEnabled());
    EXPECT_FALSE(widget<QPushButton>("Command2").isEnabled());

    // Opening the roster fills List1 with 150 rows, chooses the first row, enables the pages and
    // Command2, and disables Command1 itself.
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);

    EXPECT_EQ(widget<QListWidget>("List1").count(), 150);
    EXPECT_EQ(widget<QListWidget>("List1").currentRow(), 0);
    EXPECT_TRUE(widget<QLineEdit>("Text1").isEnabled());
    EXPECT_TRUE(widget<QPushButton>("Command2").isEnabled());
    EXPECT_FALSE(widget<QPushButton>("Command1").isEnabled());
}

TEST_F(Form1ViewTest, TypingStopsAtEachBoxsLimit)
{
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);
    // Each typed text of six characters is longer than every limit here, so the box and its
    // control keep exactly the limit. For example, Text1 with a limit of 2 keeps "12". selectAll
    // makes the typing replace whatever the opened record showed.
    const std::pair<const char*, int> limits[] = {{"Text1", 2}, {"Text15", 4}, {"Text17", 1}, {"Text4", 3}};
    for (const auto& [name, limit] : limits) {
        QLineEdit& box = widget<QLineEdit>(name);
        box.selectAll();
        QTest::keyClicks(&box, "123456");
        EXPECT_EQ(box.text().size(), limit) << name;
        // The cast assumes the named control is a text box; every name in the list is one.
        EXPECT_EQ(static_cast<int>(static_cast<controls::TextBox*>(form.find(name))->text().size()), limit) << name;
    }
    QLineEdit& faceNumber = widget<QLineEdit>("Text9");
    faceNumber.selectAll();
    // Text9 has no limit, so all ten digits reach the control.
    QTest::keyClicks(&faceNumber, "1234567890");
    EXPECT_EQ(form.Text9.text(), "1234567890") << "no limit";

    QPlainTextEdit& biography = widget<QPlainTextEdit>("Text14");
    biography.setFocus();
    // One character past the limit of 250, so exactly one is dropped.
    QTest::keyClicks(&biography, QString(251, QChar(u'x')));
    EXPECT_EQ(form.Text14.text().size(), 250u);
}

// However text reaches a box, what goes past the limit is cut from the end of
// what was put in, and the text around it stays, as typing would leave it.
TEST_F(Form1ViewTest, TextPastABoxsLimitKeepsWhatTypingWouldKeep)
{
    using Change = std::function<void(QWidget&)>;
    // Puts the text on the clipboard and pastes it over the whole content. Any box that is not a
    // QLineEdit is taken to be a QPlainTextEdit.
    const auto pasteOverAll = [](QString text) {
        return Change([=](QWidget& box) {
            QGuiApplication::clipboard()->setText(text);
            if (auto* line = qobject_cast<QLineEdit*>(&box)) {
                line->selectAll();
                line->paste();
            } else {
                auto& lines = static_cast<QPlainTextEdit&>(box);
                lines.selectAll();
                lines.paste();
            }
        });
    };
    // Used only on one-line boxes, because the cursor is set through QLineEdit.
    const auto pasteAt = [](int position, QString text) {
        return Change([=](QWidget& box) {
            QGuiApplication::clipboard()->setText(text);
            auto& line = static_cast<QLineEdit&>(box);
            line.setCursorPosition(position);
            line.paste();
        });
    };
    const auto accessibleSet = [](QString text) {
        return Change([=](QWidget& box) { QAccessible::queryAccessibleInterface(&box)->setText(QAccessible::Value, text); });
    };
    const auto accessibleInsert = [](int offset, QString text) {
        return Change([=](QWidget& box) {
            QAccessible::queryAccessibleInterface(&box)->editableTextInterface()->insertText(offset, text);
        });
    };
    // 300 characters, longer than any box's limit, so every case with it has to cut.
    const QString many(300, u'x');
    const struct {
        const char* box;
        QString shown;
        Change change;
        QString kept;
    } cases[] = {
        {"Text10", "184", pasteOverAll("1234"), "123"},             // 登場年, 3
        {"Text10", "184", pasteAt(1, "99"), "184"},                 // nothing more fits
        {"Text11", "170", accessibleSet("1234567890"), "123"},      // 出生年, 3
        {"Text15", "0", accessibleSet("1234567890"), "1234"},       // 血緣, 4
        {"Text17", "0", accessibleSet("12"), "1"},                  // 世代, 1
        {"Text14", "甲乙", pasteOverAll(many + "乙"), many.left(250)},  // 列傳, 250
        {"Text14", "甲乙", accessibleSet("甲" + many + "乙"), "甲" + many.left(248) + "乙"},
        {"Text14", "甲乙", accessibleInsert(1, many), "甲" + many.left(248) + "乙"},
    };
    // Opens the roster first, because the boxes are disabled before that.
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(c.kept.toStdString());
        auto& box = *static_cast<controls::TextBox*>(form.find(c.box));
        // Sets the starting text through the control, which the limit does not stop. Each case
        // therefore begins from a known text, and Text10 holds 3 of its 3 characters.
        box.setText(c.shown.toStdString());
        QWidget& shownIn = widget<QWidget>(c.box);

        c.change(shownIn);

        EXPECT_EQ(box.text(), c.kept.toStdString());
        // The accessible value must match the control, so the widget shows what was kept and not
        // what was put in.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&shownIn)->text(QAccessible::Value), c.kept);
    }
}

TEST_F(Form1ViewTest, ANameAnAccessibilityToolPutsInTheBoxesIsWhatIsSaved)
{
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);
    QLineEdit& familyName = widget<QLineEdit>("Text1");
    // Text1 holds at most two characters, so only the first two of the three reach it.
    QAccessible::queryAccessibleInterface(&familyName)->setText(QAccessible::Value, "諸葛亮");
    QAccessible::queryAccessibleInterface(&widget<QLineEdit>("Text2"))->setText(QAccessible::Value, "亮");
    EXPECT_EQ(familyName.text(), QString("諸葛"));

    QTest::mouseClick(&widget<QPushButton>("Command2"), Qt::LeftButton);

    // Reads back the record that Command2 stored in slot 0 and compares the 4 bytes at the family
    // name's offset, which is two characters of two bytes each.
    const auto slot = fixture.slot(0);
    const std::vector<std::uint8_t> stored(slot.begin() + officer::OfficerRecord::FamilyName.offset,
                                           slot.begin() + officer::OfficerRecord::FamilyName.offset + 4);
    EXPECT_EQ(stored, std::vector<std::uint8_t>({0xBD, 0xD1, 0xB8, 0xAF})) << "諸葛 in Big5";
}

TEST_F(Form1ViewTest, DebateBoxesSwitchedByAnAccessibilityToolAreWhatIsSaved)
{
    auto record = testing_support::namedRecord({0xB1, 0x69}, {0xAD, 0xB8});  // 張飛 in Big5
    // Changes only this one byte of the record, and the record is placed before the roster opens,
    // so the boxes load from it.
    record[officer::OfficerRecord::DebateSkills.offset] = 0x08;              // only the first box
    fixture.putSlot(0, record);
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);
    const char* const boxes[] = {"Check1", "Check2", "Check3", "Check4", "Check5"};
    for (const char* name : boxes)
        QAccessible::queryAccessibleInterface(&widget<QCheckBox>(name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());

    QTest::mouseClick(&widget<QPushButton>("Command2"), Qt::LeftButton);

    // Only the bits that the mask keeps are compared, so the other bits of the byte at this offset
    // do not affect the check.
    EXPECT_EQ(fixture.slot(0)[officer::OfficerRecord::DebateSkills.offset] & 0xF8, 0xF0);
    // The boxes are read again after saving. Each box was toggled once, so Check1 ends clear and
    // the other four end checked.
    for (const char* name : boxes)
        EXPECT_EQ(widget<QCheckBox>(name).isChecked(), std::string(name) != "Check1") << name << " after the re-read";
}

TEST_F(Form1ViewTest, ALoadedYearLongerThanTheLimitShowsWhole)
{
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);
    // Code may set a text longer than Text10's limit of 3; the limit stops only input.
    form.Text10.setText("-12345");
    EXPECT_EQ(widget<QLineEdit>("Text10").text(), "-12345");
}

TEST_F(Form1ViewTest, APageFirstShownAfterTheRosterOpenedShowsWhatItsControlsHold)
{
    QTest::mouseClick(&widget<QPushButton>("Command1"), Qt::LeftButton);
    // findChild is used here instead of widget(), because widget() would build the page and defeat
    // the check.
    ASSERT_EQ(view.findChild<QLineEdit*>("Text4"), nullptr) << "the ability page is built before it is shown";
    // These values are set while the page has no widgets, so the page must pick them up when it is
    // built.
    form.Text4.setText("87");
    form.Combo48.setListIndex(2);

    auto& tabs = widget<QTabWidget>("SSTab1");
    // Clicking the centre of the second tab shows page 1, which builds the page.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());

    auto* leadership = view.findChild<QLineEdit*>("Text4");
    auto* growth = view.findChild<QComboBox*>("Combo48");
    ASSERT_NE(leadership, nullptr);
    ASSERT_NE(growth, nullptr);
    EXPECT_TRUE(leadership->isVisible());
    EXPECT_TRUE(leadership->isEnabled());
    EXPECT_EQ(leadership->text(), QString("87"));
    EXPECT_EQ(growth->currentIndex(), 2);
    EXPECT_EQ(growth->count(), form.Combo48.listCount());
}

TEST_F(Form1ViewTest, ControlsWithoutACaptionOrLabelAreSpokenByTheirFrameOrNotAtAll)
{
    // Choosing every tab in turn from code builds all pages before the tree is walked.
    for (int page = 0; page < static_cast<int>(form.SSTab1.tabCaptions().size()); ++page)
        form.SSTab1.setCurrentTab(page);
    const std::pair<const char*, QString> expected[] = {
        {"List1", "武將列表"}, {"Text14", "列傳"}, {"Text1", "姓"}, {"Label46", "總和"},
        {"Image1", ""},        {"Frame2", ""},     {"Frame12", ""}, {"SSTab1", ""},
    };
    for (const auto& [name, spoken] : expected)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget<QWidget>(name))->text(QAccessible::Name), spoken)
            << name;
    EXPECT_TRUE(speaksNoControlName(view, form));
}

class VelmoretViewTest : public Form1ViewTest {
protected:
    // The same window built with velmoretSettings instead of the default build.
    VelmoretViewTest() : Form1ViewTest(velmoretSettings()) {}
};

TEST_F(VelmoretViewTest, PagesAreUsableAtOnceAndThereIsNoRosterCopyButton)
{
    EXPECT_TRUE(widget<QLineEdit>("Text1").isEnabled());
    form.SSTab1.setCurrentTab(2);  // where the other builds have the button
    // Choosing page 2 builds it, so Text15 can be found while Command6 is absent.
    EXPECT_NE(view.findChild<QLineEdit*>("Text15"), nullptr);
    EXPECT_EQ(view.findChild<QPushButton*>("Command6"), nullptr);
}

}  // namespace
}  // namespace qtview_tests
