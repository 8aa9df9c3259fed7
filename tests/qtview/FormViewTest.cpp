/*
 * Tests how qtview::FormView shows a controls::Form: each control gets a named widget at its
 * declared place, and pages of a tab control are built when first shown or asked for. Properties
 * flow from controls to widgets, while player input flows back to the controls and raises their
 * events. SampleForm counts clicks per control name and timer events, so the tests can check how
 * many events each action raises. The fixture shows the window and waits for it before each test.
 * Further tests cover text limits counted in characters, line breaks stored as CR LF, edits made
 * through the accessibility interface, detaching, errors in the window's declaration, and
 * destroying the view and the form in either order.
 */
#include "qtview/FormView.h"

#include "ModalDialog.h"
#include "SampleForm.h"
#include "qtview/QtText.h"
#include "support/ScriptedHost.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qtview_tests {
namespace {

using controls::ControlKind;

class FormViewTest : public ::testing::Test {
protected:
    // Mouse clicks, focus and grabs need a window that is really exposed, so a setup that fails
    // stops the test.
    void SetUp() override
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The widget of a control, built now if its page has not been shown.
    template <typename Widget>
    Widget& widgetOf(const controls::Control& control)
    {
        // view.widgetOf builds a page that has not been shown yet. A missing widget or one of
        // another type throws, naming the control.
        auto* widget = qobject_cast<Widget*>(view.widgetOf(control));
        if (!widget)
            throw std::logic_error("no widget of the expected type for " + control.name());
        return *widget;
    }

    // The tests expect 0 for a control that was never clicked.
    int clicksOf(const controls::Control& control) { return form.clicks[control.name()]; }

    testing_support::ScriptedHost host;
    SampleForm form{host};
    qtview::FormView view{form};
};

TEST_F(FormViewTest, EveryControlHasAWidgetNamedAfterItAtItsPlace)
{
    for (const controls::Control* control : form.controls()) {
        SCOPED_TRACE(control->name());
        const QString name = QString::fromStdString(control->name());
        // A timer has no widget, only a QTimer child named after it.
        if (control->kind() == ControlKind::Timer) {
            EXPECT_NE(view.findChild<QTimer*>(name), nullptr);
            continue;
        }
        const QWidget* widget = view.widgetOf(*control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), name);
        const controls::Geometry& place = control->geometry();
        // Places are in twips at 15 to a pixel, so a width of 1800 becomes 120 pixels.
        EXPECT_EQ(widget->size(), QSize(place.width / 15, place.height / 15));
        // A place counts from the container's top-left corner; on a tab
        // control that is above the tab row.
        const QWidget* container = control->container() ? view.widgetOf(*control->container()) : &view;
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(widget->mapTo(container, QPoint(0, 0)), QPoint(place.left / 15, place.top / 15));
    }
}

TEST_F(FormViewTest, TabPagesBeginBelowTheTabRow)
{
    auto& tabs = widgetOf<QTabWidget>(form.SSTab1);
    const QWidget* page = tabs.widget(0);
    // The top of the page must lie at or below the bottom of the tab row.
    EXPECT_GE(page->mapTo(&tabs, QPoint(0, 0)).y(), tabs.tabBar()->geometry().bottom());
    EXPECT_EQ(widgetOf<QLineEdit>(form.Text3).parentWidget(), page);
    // Asking for Frame2 builds page 1, on which it lies.
    EXPECT_EQ(widgetOf<QGroupBox>(form.Frame2).parentWidget(), tabs.widget(1));
}

TEST_F(FormViewTest, AHiddenPageGetsItsWidgetsWhenFirstShownFromWhatItsControlsHoldThen)
{
    // findChild does not build pages, so Frame2 is still absent before page 1 is shown.
    EXPECT_EQ(view.findChild<QGroupBox*>("Frame2"), nullptr);
    // These changes are made while the page has no widgets, so the page must pick them up when it
    // is built.
    form.Label3.setCaption("武力");
    form.Label3.setTooltip("1-100");
    form.Frame2.setEnabled(false);

    auto& tabs = widgetOf<QTabWidget>(form.SSTab1);
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());

    auto* frame = view.findChild<QGroupBox*>("Frame2");
    auto* label = view.findChild<QLabel*>("Label3");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(frame->parentWidget(), tabs.widget(1));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString("武力"));
    EXPECT_EQ(label->toolTip(), QString("1-100"));
    EXPECT_FALSE(frame->isEnabled());
    // The label's accessible name follows its caption.
    EXPECT_EQ(label->accessibleName(), QString("武力"));

    // Shown again, the page keeps its widgets, and they follow their controls.
    form.SSTab1.setCurrentTab(0);
    form.SSTab1.setCurrentTab(1);
    // Showing the page again reuses the same label rather than building a new one.
    EXPECT_EQ(view.findChild<QLabel*>("Label3"), label);
    form.Label3.setCaption("知力");
    EXPECT_EQ(label->text(), QString("知力"));
}

TEST_F(FormViewTest, APageAskedForIsBuiltWithoutBeingShown)
{
    // Asking for Label3 builds page 1, while the tab stays on page 0 and the label stays hidden.
    auto& label = widgetOf<QLabel>(form.Label3);
    EXPECT_EQ(widgetOf<QTabWidget>(form.SSTab1).currentIndex(), 0);
    EXPECT_FALSE(label.isVisible());
    // Label3 is placed in Frame2, so its widget is a child of the frame's group box.
    EXPECT_EQ(label.parentWidget(), &widgetOf<QGroupBox>(form.Frame2));
}

TEST_F(FormViewTest, ADetachedWindowBuildsNoMorePages)
{
    // After detaching, choosing another page builds nothing, and widgetOf returns null for a
    // control on a page not built yet.
    view.detach();
    form.SSTab1.setCurrentTab(1);
    EXPECT_EQ(view.findChild<QGroupBox*>("Frame2"), nullptr);
    EXPECT_EQ(view.widgetOf(form.Frame2), nullptr);
}

TEST_F(FormViewTest, WindowShowsTheCaptionAtAFixedSizeWithoutMinimiseOrMaximise)
{
    EXPECT_EQ(view.windowTitle(), QString(" 範例"));
    // A fixed size that also keeps the window from being resized.
    EXPECT_EQ(view.size(), QSize(720, 360));
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(view.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FormViewTest, AccessibleNamesComeFromCaptionsOrTheLabelLeftOfABox)
{
    const struct {
        const controls::Control& control;
        QString name;
    } cases[] = {
        {form.Command1, "開啟"}, {form.Text1, "姓名"}, {form.Frame1, "性別"},
        {form.Option2, "女"},    {form.Combo1, ""},    {form.Text3, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.control.name());
        EXPECT_EQ(widgetOf<QWidget>(expected.control).accessibleName(), expected.name);
    }
    form.Command1.setCaption("關閉");
    // A later caption change renames the widget as well.
    EXPECT_EQ(widgetOf<QPushButton>(form.Command1).accessibleName(), QString("關閉"));
}

TEST_F(FormViewTest, WidgetsFollowTheirControlsCaptionTooltipEnabledAndVisible)
{
    auto& button = widgetOf<QPushButton>(form.Command1);
    auto& combo = widgetOf<QComboBox>(form.Combo1);
    EXPECT_EQ(button.text(), QString("開啟"));
    EXPECT_EQ(combo.toolTip(), QString("天干"));

    form.Command1.setCaption("儲存");
    form.Combo1.setTooltip("地支");
    form.Combo1.setEnabled(false);
    form.Check1.setVisible(false);

    EXPECT_EQ(button.text(), QString("儲存"));
    EXPECT_EQ(combo.toolTip(), QString("地支"));
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_FALSE(widgetOf<QCheckBox>(form.Check1).isVisible());
}

TEST_F(FormViewTest, AButtonClickReachesItsHandlerOnlyWhileEnabled)
{
    auto& button = widgetOf<QPushButton>(form.Command1);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicksOf(form.Command1), 1);

    form.Command1.setEnabled(false);
    // A disabled widget takes no click, so the count stays at 1.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicksOf(form.Command1), 1);
}

TEST_F(FormViewTest, LabelsAndImagesReportClicks)
{
    // QLabel widgets stand for both labels and images, and clicks on them still reach the form.
    QTest::mouseClick(&widgetOf<QLabel>(form.Label2), Qt::LeftButton);
    QTest::mouseClick(&widgetOf<QLabel>(form.Image1), Qt::LeftButton);
    EXPECT_EQ(clicksOf(form.Label2), 1);
    EXPECT_EQ(clicksOf(form.Image1), 1);
}

TEST_F(FormViewTest, TypingStopsAtTheLimitWhileCodeMaySetALongerText)
{
    auto& edit = widgetOf<QLineEdit>(form.Text1);
    // Text1 holds two characters, so the third key is refused.
    QTest::keyClicks(&edit, "abc");
    EXPECT_EQ(edit.text(), QString("ab"));
    EXPECT_EQ(form.Text1.text(), "ab");

    // Text set from code may exceed the limit; after it, a key that adds text is refused, while
    // Backspace shortens the text and the result reaches the control.
    form.Text1.setText("-12345");
    EXPECT_EQ(edit.text(), QString("-12345"));
    QTest::keyClick(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), QString("-12345"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.text(), "-1234");
}

TEST_F(FormViewTest, TextFromAnInputMethodStopsAtTheLimit)
{
    auto& edit = widgetOf<QLineEdit>(form.Text1);
    QInputMethodEvent commit;
    // A commit of three characters keeps the first two, as typing would.
    commit.setCommitString("張飛趙");
    QCoreApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), QString("張飛"));
    EXPECT_EQ(form.Text1.text(), "張飛");
}

TEST_F(FormViewTest, PastingKeepsWhatFitsWithTheCursorAfterIt)
{
    const struct {
        const char* before;
        int cursor;  // in UTF-16 units, as the widget counts
        int limit;
        const char* pasted;
        const char* after;
        int cursorAfter;
    } cases[] = {
        {"", 0, 2, "abc", "ab", 2},
        {"ad", 1, 3, "bc", "abd", 2},
        {"甲丁", 1, 3, "乙丙", "甲乙丁", 2},
        {"𠀀丁", 2, 3, "乙丙", "𠀀乙丁", 3},  // one character, two UTF-16 units
        {"ab", 2, 0, "cdef", "abcdef", 6},
    };
    auto& edit = widgetOf<QLineEdit>(form.Text1);
    for (const auto& paste : cases) {
        SCOPED_TRACE(paste.after);
        // The limit is set before the text, so each case starts from the text given.
        form.Text1.setMaxLength(paste.limit);
        form.Text1.setText(paste.before);
        edit.setCursorPosition(paste.cursor);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.pasted));
        edit.paste();
        EXPECT_EQ(edit.text(), QString::fromUtf8(paste.after));
        EXPECT_EQ(form.Text1.text(), paste.after);
        EXPECT_EQ(edit.cursorPosition(), paste.cursorAfter);
    }
}

TEST_F(FormViewTest, MultiLineBoxStopsAtItsLimitAndStoresWindowsLineBreaks)
{
    auto& edit = widgetOf<QPlainTextEdit>(form.Text2);
    QTest::keyClicks(&edit, QString(300, u'x'));
    // Text2's limit of 250 stops typing after 250 of the 300 characters.
    EXPECT_EQ(edit.toPlainText(), QString(250, u'x'));

    form.Text2.setText("第一行\r\n第二行");
    // The stored CR LF is shown as one line break in the widget, and Return adds a CR LF to the
    // control's text.
    EXPECT_EQ(edit.toPlainText(), QString("第一行\n第二行"));
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(form.Text2.text(), "第一行\r\n第二行\r\n");
}

TEST_F(FormViewTest, MultiLineLimitCountsALineBreakAsTwoCharacters)
{
    auto& edit = widgetOf<QPlainTextEdit>(form.Text2);
    form.Text2.setMaxLength(5);
    // "a\r\nb" counts as 4 against a limit of 5, so only one pasted character fits.
    form.Text2.setText("a\r\nb");
    QTextCursor cursor = edit.textCursor();
    // Position 2 in the widget is after "a" and its one displayed line break, which is after the
    // CR LF in the control.
    cursor.setPosition(2);  // after the line break
    edit.setTextCursor(cursor);
    QGuiApplication::clipboard()->setText("xyz");
    edit.paste();
    EXPECT_EQ(form.Text2.text(), "a\r\nxb");
    EXPECT_EQ(edit.toPlainText(), QString("a\nxb"));
    // The cursor ends after the single kept "x".
    EXPECT_EQ(edit.textCursor().position(), 3);
}

// A screen reader or another accessibility tool changes a box's text without
// typing: it sets the whole text or inserts into it. A one-line box takes an
// insertion as a whole new text, with the cursor at its end, so what is kept
// is what typing that whole text would keep.
TEST_F(FormViewTest, TextAnAccessibilityToolPutsInABoxReachesTheControlOnceWithinTheLimit)
{
    using Put = std::function<void(QAccessibleInterface&)>;
    const auto setWhole = [](const char* text) {
        return Put([text](QAccessibleInterface& box) { box.setText(QAccessible::Value, QString::fromUtf8(text)); });
    };
    const auto insert = [](int offset, const char* text) {
        return Put([=](QAccessibleInterface& box) {
            box.editableTextInterface()->insertText(offset, QString::fromUtf8(text));
        });
    };
    const struct {
        controls::TextBox& box;
        int limit;
        const char* before;
        Put put;
        const char* kept;
    } cases[] = {
        {form.Text1, 2, "1", setWhole("張飛趙"), "張飛"},
        {form.Text1, 2, "張", insert(0, "劉備"), "劉備"},
        {form.Text2, 5, "", setWhole("第一行\n第二行"), "第一行\r\n"},
        {form.Text2, 5, "ab", insert(1, "xyzw"), "axyzb"},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.kept);
        edit.box.setMaxLength(edit.limit);
        edit.box.setText(edit.before);
        int changes = 0;
        // The counter must see exactly one change, however the text was put in.
        edit.box.onChange = [&changes] { ++changes; };
        QAccessibleInterface& accessible = *QAccessible::queryAccessibleInterface(&widgetOf<QWidget>(edit.box));

        edit.put(accessible);

        EXPECT_EQ(edit.box.text(), edit.kept);
        EXPECT_EQ(changes, 1);
        // The widget shows line breaks as single \n, so its value is converted back before it is
        // compared with the stored text.
        EXPECT_EQ(qtview::fromMultiLineDisplay(accessible.text(QAccessible::Value)), edit.kept);
        // The handler captures changes, which ends with this pass of the loop, so the handler is
        // cleared before it can outlive it.
        edit.box.onChange = nullptr;
    }
}

TEST_F(FormViewTest, ADisabledTabControlLeavesNothingOnItsPagesUsable)
{
    auto& text = widgetOf<QLineEdit>(form.Text3);
    auto& label = widgetOf<QLabel>(form.Label3);
    // Disabling the tab control disables the widgets on its pages and its tab row, and enabling it
    // restores them.
    form.SSTab1.setEnabled(false);
    EXPECT_FALSE(text.isEnabled());
    EXPECT_FALSE(label.isEnabled());
    EXPECT_FALSE(widgetOf<QTabWidget>(form.SSTab1).tabBar()->isEnabled());

    form.SSTab1.setEnabled(true);
    EXPECT_TRUE(text.isEnabled());
    EXPECT_TRUE(label.isEnabled());
}

TEST_F(FormViewTest, PlayerAndCodeBothChooseTheTab)
{
    auto& tabs = widgetOf<QTabWidget>(form.SSTab1);
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
    EXPECT_EQ(form.SSTab1.currentTab(), 1);

    form.SSTab1.setCurrentTab(2);
    EXPECT_EQ(tabs.currentIndex(), 2);
}

TEST_F(FormViewTest, ChoosingAComboItemSetsTheIndexAndRaisesOneClick)
{
    auto& combo = widgetOf<QComboBox>(form.Combo1);
    // The combo starts with nothing chosen.
    EXPECT_EQ(combo.currentIndex(), -1);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(form.Combo1.listIndex(), 0);
    EXPECT_EQ(clicksOf(form.Combo1), 1);

    // From code: the control raises the click; the widget adds none.
    ASSERT_TRUE(form.Combo1.setListIndex(5));
    EXPECT_EQ(combo.currentIndex(), 5);
    EXPECT_EQ(clicksOf(form.Combo1), 2);

    QTest::keyClick(&combo, Qt::Key_End);
    // Key_End chooses the last of the seven items, index 6.
    EXPECT_EQ(form.Combo1.listIndex(), 6);
    EXPECT_EQ(clicksOf(form.Combo1), 3);

    // Taking the chosen item from the open list chooses it again.
    combo.showPopup();
    QTest::keyClick(combo.view(), Qt::Key_Return);
    EXPECT_EQ(form.Combo1.listIndex(), 6);
    // Taking the item that is already chosen from the open list still counts as a choice.
    EXPECT_EQ(clicksOf(form.Combo1), 4);
}

TEST_F(FormViewTest, ItemChangesReachTheWidgetWithTheSelection)
{
    auto& combo = widgetOf<QComboBox>(form.Combo1);
    form.Combo1.setListIndex(2);
    form.Combo1.setItem(2, "丙丙");
    EXPECT_EQ(combo.itemText(2), QString("丙丙"));
    EXPECT_EQ(combo.currentIndex(), 2);

    form.Combo1.addItem("辛");
    // One added item makes eight, and the chosen index stays at 2.
    EXPECT_EQ(combo.count(), 8);
    EXPECT_EQ(combo.itemText(7), QString("辛"));
    EXPECT_EQ(combo.currentIndex(), 2);

    form.Combo1.setItems({"子", "丑"});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QString("丑"));
    // Replacing all items clears the choice. Item changes raise no clicks, so only the earlier
    // setListIndex is counted.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(clicksOf(form.Combo1), 1);
}

TEST_F(FormViewTest, AListRowChosenByThePlayerRaisesOneClick)
{
    auto& list = widgetOf<QListWidget>(form.List1);
    view.activateWindow();
    // The window must be active for the list to take focus from setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    list.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.List1.listIndex(), -1);  // getting the focus chooses nothing

    const QPoint row2 = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(form.List1.listIndex(), 2);
    EXPECT_EQ(clicksOf(form.List1), 1);
    // A click on the row that is chosen already is the player's choice too.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(form.List1.listIndex(), 2);
    EXPECT_EQ(clicksOf(form.List1), 2);
    // The keys choose as well, once per step.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(form.List1.listIndex(), 3);
    EXPECT_EQ(clicksOf(form.List1), 3);

    // Setting -1 from code clears the selection in the widget.
    form.List1.setListIndex(-1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST_F(FormViewTest, ACheckBoxClickChecksAClearedOrGrayedBox)
{
    auto& box = widgetOf<QCheckBox>(form.Check1);
    QTest::mouseClick(&box, Qt::LeftButton);
    // A click on a clear box gives 1, and a click on a grayed box (value 2, shown as partly
    // checked) gives 1 as well, not 0.
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    EXPECT_EQ(clicksOf(form.Check1), 1);

    form.Check1.setValue(2);
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_EQ(box.checkState(), Qt::Checked);

    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(form.Check1.value(), 0);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
}

TEST_F(FormViewTest, OptionButtonsOfAContainerClearEachOtherThroughTheControls)
{
    auto& male = widgetOf<QRadioButton>(form.Option1);
    auto& female = widgetOf<QRadioButton>(form.Option2);
    // Option1 and Option2 share a container, and the controls, not the widgets, clear each other.
    QTest::mouseClick(&female, Qt::LeftButton);
    EXPECT_TRUE(form.Option2.value());
    EXPECT_TRUE(female.isChecked());

    form.Option1.setValue(true);
    EXPECT_TRUE(male.isChecked());
    EXPECT_FALSE(female.isChecked());

    QTest::mouseClick(&male, Qt::LeftButton);  // already on: stays on
    EXPECT_TRUE(male.isChecked());
    EXPECT_EQ(clicksOf(form.Option1), 1);
}

// Switches flipped by the player do what a click does, whatever the means:
// the control takes the value and raises one click event.
TEST_F(FormViewTest, ASwitchFlippedByAnyMeansDoesWhatAClickDoes)
{
    using Flip = std::function<void(QAbstractButton&)>;
    const struct {
        const char* means;
        Flip flip;
    } means[] = {
        {"mouse", [](QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
        {"space bar", [](QAbstractButton& button) { QTest::keyClick(&button, Qt::Key_Space); }},
        {"accessibility toggle",
         [](QAbstractButton& button) {
             QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
                 QAccessibleActionInterface::toggleAction());
         }},
    };
    auto& box = widgetOf<QCheckBox>(form.Check1);
    auto& male = widgetOf<QRadioButton>(form.Option1);
    auto& female = widgetOf<QRadioButton>(form.Option2);
    for (const auto& by : means) {
        SCOPED_TRACE(by.means);
        // Each means starts from a clear box and Option2 on, with the click counts emptied.
        form.Check1.setValue(0);
        form.Option2.setValue(true);
        form.clicks.clear();

        by.flip(box);
        EXPECT_EQ(form.Check1.value(), 1);
        EXPECT_EQ(box.checkState(), Qt::Checked);
        // Setting 2 from code raises a click too, which the count of four includes.
        form.Check1.setValue(2);
        by.flip(box);
        EXPECT_EQ(form.Check1.value(), 1);
        by.flip(box);
        EXPECT_EQ(form.Check1.value(), 0);
        EXPECT_EQ(box.checkState(), Qt::Unchecked);
        EXPECT_EQ(clicksOf(form.Check1), 4) << "three flips and the one setting from code";

        by.flip(male);
        EXPECT_TRUE(form.Option1.value());
        EXPECT_FALSE(form.Option2.value());
        EXPECT_TRUE(male.isChecked());
        EXPECT_FALSE(female.isChecked());
        by.flip(male);  // already on: a click leaves it on
        EXPECT_TRUE(form.Option1.value());
        EXPECT_TRUE(male.isChecked());
        EXPECT_EQ(clicksOf(form.Option1), 1);
        EXPECT_EQ(clicksOf(form.Option2), 0);
    }
}

TEST_F(FormViewTest, ATimerRunsWhileItsControlIsEnabled)
{
    auto& clock = *view.findChild<QTimer*>("Timer1");
    // Setting the interval alone does not start the timer.
    form.Timer1.setInterval(10);
    EXPECT_FALSE(clock.isActive());

    form.Timer1.setEnabled(true);
    EXPECT_TRUE(clock.isActive());
    EXPECT_EQ(clock.interval(), 10);
    // Waits until at least two timer events have reached the form.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.timerEvents >= 2; }));

    form.Timer1.setEnabled(false);
    EXPECT_FALSE(clock.isActive());
}

TEST_F(FormViewTest, AnErrorEscapingAHandlerIsShownAndTheWindowGoesOn)
{
    form.Command1.onClick = [] { throw std::runtime_error("找不到檔案"); };
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    // ModalDialogHandler receives the message box that opens during the click, records its text
    // and icon, and closes it, so the click can return.
    ModalDialogHandler handler([&](QWidget& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        shownText = box.text();
        shownIcon = box.icon();
        box.accept();
    });
    QTest::mouseClick(&widgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    EXPECT_TRUE(handler.handled());
    EXPECT_EQ(shownText, QString("找不到檔案"));
    EXPECT_EQ(shownIcon, QMessageBox::Critical);

    // A later click still reaches its handler, so the window keeps working after the error.
    QTest::mouseClick(&widgetOf<QLabel>(form.Label2), Qt::LeftButton);
    EXPECT_EQ(clicksOf(form.Label2), 1);
}

TEST_F(FormViewTest, ADetachedWindowPassesNothingOn)
{
    view.detach();
    // These widgets were built before detaching; their input reaches no control.
    QTest::mouseClick(&widgetOf<QPushButton>(form.Command1), Qt::LeftButton);
    QTest::keyClicks(&widgetOf<QLineEdit>(form.Text1), "a");
    EXPECT_EQ(clicksOf(form.Command1), 0);
    EXPECT_EQ(form.Text1.text(), "");
}

// Mistakes in a window's declaration show at once, on pages not shown too.
TEST(FormViewDeclaration, AControlOffItsContainersPagesOrAheadOfItsContainerIsRefused)
{
    testing_support::ScriptedHost host;
    {
        controls::Form form(host, "Form");
        controls::TabControl tabs(form, "SSTab1");
        tabs.setTabCaptions({"甲", "乙"});
        controls::Label label(form, "Label1");
        // The tab control has pages 0 and 1 only, so page 2 makes building the view throw.
        label.placeIn(tabs, 2);
        EXPECT_THROW(qtview::FormView{form}, std::logic_error);
    }
    {
        controls::Form form(host, "Form");
        controls::Label label(form, "Label1");
        // Label1 is declared before Frame1, the frame it is placed in, and that order is refused.
        controls::Frame frame(form, "Frame1");
        label.placeIn(frame);
        EXPECT_THROW(qtview::FormView{form}, std::logic_error);
    }
}

TEST(FormViewLifetime, WindowAndFormMayEndInEitherOrder)
{
    testing_support::ScriptedHost host;
    {
        auto form = std::make_unique<SampleForm>(host);
        // In the first block the view ends first, and the form's setters then have no widget to
        // update. In the second block the form ends first, and the view must end without touching
        // it.
        auto view = std::make_unique<qtview::FormView>(*form);
        view.reset();
        form->Text1.setText("after the window");  // its widget is gone: nothing to update
        form->Timer1.setEnabled(true);
    }
    {
        auto form = std::make_unique<SampleForm>(host);
        auto view = std::make_unique<qtview::FormView>(*form);
        form.reset();
        view.reset();
    }
}

}  // namespace
}  // namespace qtview_tests
