/*
 * Checks the look of the main window as QtHost lays it out. The fixture starts Form1, and the host
 * shows it for each test and hides it again in the destructor. widget() finds controls in the
 * shown view by object name.
 */
#include "qtview/QtHost.h"

#include "officer/Form1Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QStyle>

#include <gtest/gtest.h>

namespace qtview_tests {
namespace {

using testing_support::Form1Fixture;

// The main window shown by the host the programs use.
class WindowPolishTest : public ::testing::Test {
protected:
    // form is bound from fixture, which is declared before it and so is already built.
    WindowPolishTest() : form(fixture.start()) { host.showForm(form); }
    ~WindowPolishTest() override { host.hideForm(form); }

    template <typename Widget>
    Widget& widget(const char* name)
    {
        auto* found = host.viewOf(form)->findChild<Widget*>(name);
        // Throwing instead of returning null makes a renamed control fail the test rather than
        // crash it.
        if (!found)
            throw std::logic_error(std::string("no widget ") + name);
        return *found;
    }

    Form1Fixture fixture;
    officer::Form1& form;
    qtview::QtHost host;
};

TEST_F(WindowPolishTest, DropDownListsOpenEightRowsTall)
{
    form.SSTab1.setEnabled(true);
    auto& combo = widget<QComboBox>("Combo36");  // 13 birthplaces
    ASSERT_GT(combo.count(), 8);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, &combo), 0);
    combo.showPopup();
    auto* rows = qobject_cast<QListView*>(combo.view());
    ASSERT_NE(rows, nullptr);
    const int rowHeight = rows->sizeHintForRow(0);
    // With rows 20 pixels high the list must be 158 to 179 pixels tall: eight rows with a little
    // frame slack, never nine.
    EXPECT_GE(rows->height(), 8 * rowHeight - 2);
    EXPECT_LT(rows->height(), 9 * rowHeight);
    combo.hidePopup();
}

TEST_F(WindowPolishTest, TheBuildLabelStandsOnOneLine)
{
    form.SSTab1.setCurrentTab(4);
    const auto& label = widget<QLabel>("Label9");
    EXPECT_GE(label.contentsRect().width(), label.fontMetrics().horizontalAdvance(label.text()));
}

}  // namespace
}  // namespace qtview_tests
