/*
 * Tests the controls library on a scripted host, using one form that holds a control of each kind
 * and counts the events its handlers receive. Selection tests separate what code sets from what
 * the player chooses. Form tests follow a window through load, show, hide and unload, and
 * FormInstance's fresh form after an unload. Text-box tests check that a limit counted in
 * characters trims only what a player's edit added.
 */
#include "controls/Form.h"
#include "controls/FormInstance.h"
#include "controls/ItemList.h"
#include "controls/PictureControls.h"
#include "controls/SimpleControls.h"
#include "controls/TextBox.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace controls;

class TestForm : public Form {
public:
    // Runs after every member control below exists, so it can fill the list, place the option
    // buttons in their frames and hook handlers to the counters.
    explicit TestForm(Host& host) : Form(host, "TestForm")
    {
        List1.setItems({"a", "b", "c"});
        Option1.placeIn(Frame1);
        Option2.placeIn(Frame1);
        Option3.placeIn(Frame2);
        List1.onClick = [this] { ++listClicks; };
        Option2.onClick = [this] { ++optionClicks; };
        Picture1.onChange = [this] { ++pictureChanges; };
        Timer1.onTimer = [this] { ++timerEvents; };
        Text1.onChange = [this] { ++textChanges; };
    }

    // Makes Form_Load throw after counting, so loads also counts failed attempts.
    bool loadFails = false;
    int loads = 0;
    int listClicks = 0;
    int optionClicks = 0;
    int pictureChanges = 0;
    int timerEvents = 0;
    int textChanges = 0;
    int unloads = 0;

    Frame Frame1{*this, "Frame1"};
    Frame Frame2{*this, "Frame2"};
    ListBox List1{*this, "List1"};
    OptionButton Option1{*this, "Option1"};
    OptionButton Option2{*this, "Option2"};
    OptionButton Option3{*this, "Option3"};
    TextBox Text1{*this, "Text1"};
    PictureBox Picture1{*this, "Picture1"};
    Timer Timer1{*this, "Timer1"};

protected:
    void Form_Load() override
    {
        ++loads;
        if (loadFails)
            throw std::runtime_error("load failed");
    }
    void Form_Unload() override { ++unloads; }
};

class ControlsTest : public ::testing::Test {
protected:
    testing_support::ScriptedHost host;
    TestForm form{host};
};

TEST_F(ControlsTest, FormKeepsItsControlsInDeclarationOrderAndFindsThemByName)
{
    // Nine controls: two frames, the list, three option buttons, the text box, the picture and the
    // timer, with the first declared at the front.
    ASSERT_EQ(form.controls().size(), 9u);
    EXPECT_EQ(form.controls().front()->name(), "Frame1");
    EXPECT_EQ(form.find("Text1"), &form.Text1);
    EXPECT_EQ(form.find("Text9"), nullptr);
}

TEST_F(ControlsTest, SelectionFromCodeRaisesClickOnlyWhenItChanges)
{
    // Setting index 1 again still returns true but raises no click; -1 clears the selection,
    // counts as a change and empties the text.
    EXPECT_TRUE(form.List1.setListIndex(1));
    EXPECT_TRUE(form.List1.setListIndex(1));
    EXPECT_EQ(form.listClicks, 1);
    EXPECT_EQ(form.List1.text(), "b");
    EXPECT_TRUE(form.List1.setListIndex(-1));
    EXPECT_EQ(form.listClicks, 2);
    EXPECT_EQ(form.List1.text(), "");
}

// Code raises the click only on a change; the player's choice always, once.
TEST_F(ControlsTest, ThePlayersChoiceRaisesClickEvenForTheChosenItem)
{
    // Each row gives the index set by code, the row the player chooses, then the expected index
    // and clicks; row 3 lies past the three items.
    const struct {
        int before;
        int chosen;
        int expectedIndex;
        int expectedClicks;
    } cases[] = {
        {-1, 1, 1, 1},   // a first choice
        {1, 2, 2, 1},    // another item
        {1, 1, 1, 1},    // the item chosen already
        {1, 3, 1, 0},    // a row the list does not have
        {1, -1, 1, 0},   // the player cannot choose "nothing"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.chosen);
        // Each row gets a fresh form, and the counter is reset after the setup selection, so only
        // the choice's clicks count.
        testing_support::ScriptedHost host;
        TestForm form(host);
        form.List1.setListIndex(c.before);
        form.listClicks = 0;
        form.List1.choose(c.chosen);
        EXPECT_EQ(form.List1.listIndex(), c.expectedIndex);
        EXPECT_EQ(form.listClicks, c.expectedClicks);
    }
}

TEST_F(ControlsTest, SelectingAPositionTheListDoesNotHaveIsRefusedAndKeepsTheSelection)
{
    form.List1.setListIndex(2);
    // -1 is accepted as no selection but -2 is refused; the one click came from selecting 2.
    for (const int missing : {3, 255, -2}) {
        EXPECT_FALSE(form.List1.setListIndex(missing)) << missing;
        EXPECT_EQ(form.List1.listIndex(), 2);
    }
    EXPECT_EQ(form.listClicks, 1);
}

TEST_F(ControlsTest, ReplacingItemsClearsTheSelectionAndReplacingOneItemKeepsIt)
{
    form.List1.setListIndex(1);
    // Changing the selected item's text keeps the index; a new item list clears the selection.
    form.List1.setItem(1, "B");
    EXPECT_EQ(form.List1.text(), "B");
    form.List1.setItems({"x"});
    EXPECT_EQ(form.List1.listIndex(), -1);
}

TEST_F(ControlsTest, OptionButtonOnClearsItsContainersOthersOnlyAndRaisesClick)
{
    // Only Option2 has a handler, so the one click is its own; turning it on clears Option1 in
    // Frame1 but not Option3 in Frame2.
    form.Option1.setValue(true);
    form.Option3.setValue(true);
    form.Option2.setValue(true);
    EXPECT_FALSE(form.Option1.value());
    EXPECT_TRUE(form.Option2.value());
    EXPECT_TRUE(form.Option3.value()) << "another container";
    EXPECT_EQ(form.optionClicks, 1);
}

TEST_F(ControlsTest, ReplacingAPictureRaisesTheChangeEvent)
{
    form.Picture1.setPicture(std::make_shared<const Picture>(Picture{{1, 2, 3}}));
    form.Picture1.setPicture(nullptr);
    EXPECT_EQ(form.pictureChanges, 2);
    EXPECT_EQ(form.Picture1.picture(), nullptr);
}

TEST_F(ControlsTest, TimerFiresOnlyWhileEnabled)
{
    // The timer starts disabled, so this fire raises nothing.
    form.Timer1.fire();
    form.Timer1.setEnabled(true);
    form.Timer1.fire();
    EXPECT_EQ(form.timerEvents, 1);
}

TEST_F(ControlsTest, ShowingAFormLoadsItOnceBeforeTheHostShowsIt)
{
    // Hiding removes the window from the host's shown list, and showing it again loads nothing
    // more.
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(host.shownForms.size(), 1u);
}

TEST_F(ControlsTest, UnloadingRunsTheUnloadHandlerOnceAndTakesTheWindowAway)
{
    form.show();
    // The second unload runs no handler, and an unloaded form refuses to show with logic_error.
    form.unload();
    form.unload();
    EXPECT_EQ(form.unloads, 1);
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_TRUE(host.shownForms.empty());
    EXPECT_THROW(form.show(), std::logic_error);
}

TEST(FormInstanceTest, AnOpeningAfterAnUnloadStartsFromAFreshForm)
{
    testing_support::ScriptedHost host;
    int created = 0;
    // open() is null before the first show and after an unload; the arrow operator then yields a
    // second, fresh form with nothing selected, loaded once.
    FormInstance<TestForm> instance([&] {
        ++created;
        return std::make_unique<TestForm>(host);
    });
    EXPECT_EQ(instance.open(), nullptr);
    instance->show();
    instance->List1.setListIndex(2);
    EXPECT_EQ(&instance.get(), instance.open());
    instance->unload();
    EXPECT_EQ(instance.open(), nullptr);
    instance->show();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(instance->List1.listIndex(), -1);
    EXPECT_EQ(instance->loads, 1);
}

TEST(FormInstanceTest, AFailedLoadLeavesTheFormUnloadedAndTheNextOpeningLoadsAFreshForm)
{
    testing_support::ScriptedHost host;
    int created = 0;
    FormInstance<TestForm> instance([&] {
        auto form = std::make_unique<TestForm>(host);
        // Only the first form fails its load; it ends unloaded and never shown.
        form->loadFails = ++created == 1;
        return form;
    });
    TestForm& failed = instance.get();
    EXPECT_THROW(failed.show(), std::runtime_error);
    EXPECT_TRUE(failed.isUnloaded());
    EXPECT_TRUE(host.shownForms.empty());
    EXPECT_EQ(instance.open(), nullptr);

    instance->show();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(instance->loads, 1);
    EXPECT_TRUE(instance->isLoaded());
    EXPECT_EQ(host.shownForms.size(), 1u);
}

TEST_F(ControlsTest, ATextBoxRaisesItsChangeEventForEveryNewText)
{
    // Repeating "a" changes nothing, so the events come from "a", the player's "ab" and the empty
    // text.
    form.Text1.setText("a");
    form.Text1.setText("a");
    form.Text1.takePlayerEdit("ab", 2);
    form.Text1.setText("");
    EXPECT_EQ(form.textChanges, 3);
}

// The starting text and limit, the widget's new text and where the edit ends in characters, then
// what the box should keep.
struct PlayerEditCase {
    const char* before;
    int limit;
    const char* edited;
    int cursor;
    const char* expected;
    int expectedCursor;
};

class TextLimitTest : public ::testing::TestWithParam<PlayerEditCase> {};

TEST_P(TextLimitTest, LimitHoldsForWhatThePlayerInserts)
{
    const PlayerEditCase edit = GetParam();
    testing_support::ScriptedHost host;
    TestForm form(host);
    // Text set by code ignores the limit, so a box can start over it.
    form.Text1.setText(edit.before);
    form.Text1.setMaxLength(edit.limit);
    const TextBox::PlayerEdit result = form.Text1.takePlayerEdit(edit.edited, edit.cursor);
    EXPECT_EQ(result.text, edit.expected);
    EXPECT_EQ(result.cursor, edit.expectedCursor);
    EXPECT_EQ(form.Text1.text(), edit.expected);
}

// Only the excess of what the edit added is cut, back from where it ends. For example, "abc" typed
// before "飛" under limit 2 makes four characters, two too many, so "bc" goes and the cursor moves
// from 3 to 1. A box already over its limit drops the typed "7" (cursor 6) but keeps a deletion,
// and limit 0 cuts nothing.
INSTANTIATE_TEST_SUITE_P(Edits, TextLimitTest,
                         ::testing::Values(PlayerEditCase{"張", 2, "張飛", 2, "張飛", 2},
                                           PlayerEditCase{"張飛", 2, "張飛翼", 3, "張飛", 2},
                                           PlayerEditCase{"", 2, "abc", 3, "ab", 2},
                                           PlayerEditCase{"飛", 2, "abc飛", 3, "a飛", 1},
                                           PlayerEditCase{"-12345", 3, "-123457", 7, "-12345", 6},
                                           PlayerEditCase{"-12345", 3, "-1234", 5, "-1234", 5},
                                           PlayerEditCase{"", 0, "no limit at all", 15, "no limit at all", 15}));

TEST(TextBoxTest, CodeMaySetTextLongerThanTheLimit)
{
    testing_support::ScriptedHost host;
    TestForm form(host);
    form.Text1.setMaxLength(3);
    form.Text1.setText("-12345");
    EXPECT_EQ(form.Text1.text(), "-12345");
    // Counts characters, not UTF-8 bytes: two Han characters and two letters count as 4.
    EXPECT_EQ(characterCount("張飛ab"), 4);
}

}  // namespace
