/*
 * Checks the window as load() leaves it, for each of the three build settings: caption, size,
 * fonts, which optional controls exist, pick-list contents and first selections, text length
 * limits and layout geometry. Each test gets a fresh fixture from the parameter, and the window is
 * started in the constructor, so no test sees another's changes. The layout test walks
 * form.controls() once for each control and compares positions only among controls that share the
 * same container and tab page.
 */
#include "Form1Fixture.h"

#include "officer/Vocabularies.h"

#include <set>

namespace {

using testing_support::Form1Fixture;

class Form1DesignTest : public ::testing::TestWithParam<const BuildSettings*> {
protected:
    // Members are built in declaration order, so fixture exists before start() is called, and form
    // is a reference to the window the fixture owns; it stays valid while the fixture lives.
    Form1DesignTest() : fixture(*GetParam()), form(fixture.start()) {}

    Form1Fixture fixture;
    officer::Form1& form;
};

TEST_P(Form1DesignTest, WindowCarriesTheBuildsTitleSizeAndLabel)
{
    const BuildSettings& build = *GetParam();
    EXPECT_EQ(form.caption(), build.WindowTitle);
    EXPECT_EQ(form.clientWidth(), 7590);
    EXPECT_EQ(form.clientHeight(), 6165);
    EXPECT_EQ(form.Label9.caption(), build.BuildLabel);
    EXPECT_EQ(form.Combo8.tooltip(), build.LocalAttachmentTooltip);
    // The tab captions are the same fixed text in every build, and the first tab is the one
    // selected on start.
    EXPECT_EQ(form.SSTab1.tabCaptions(), (std::vector<std::string>{"基本資料", "能力特質", "人物關係", "3D模組", "關於"}));
    EXPECT_EQ(form.SSTab1.currentTab(), 0);
    EXPECT_EQ(form.Text1.font().family, build.TextBoxFont.family);
    EXPECT_EQ(form.Text14.font().pointSize, 12);
    EXPECT_TRUE(form.Label46.font().underline);
}

TEST_P(Form1DesignTest, OptionalControlsExistOnlyWhereTheBuildHasThem)
{
    const BuildSettings& build = *GetParam();
    EXPECT_EQ(form.Command6.has_value(), build.HasRosterCopyCommand);
    EXPECT_EQ(form.Timer1.has_value(), build.HasSaveLockTimer);
    if (form.Timer1) {
        EXPECT_EQ(form.Timer1->interval(), 3000);
        EXPECT_FALSE(form.Timer1->enabled());
    }
    // The preset list gains one extra item only in builds with PresetNoneItem set, so 128 entries
    // become 129.
    EXPECT_EQ(form.Combo53.listCount(), build.PresetNoneItem ? 129 : 128);
}

TEST_P(Form1DesignTest, NoPickListHasAChoiceAtStartAndEachHasItsItems)
{
    const std::pair<const char*, int> counts[] = {
        {"Combo26", 2}, {"Combo35", 2}, {"Combo36", 13}, {"Combo1", 101}, {"Combo2", 3}, {"Combo3", 5},
        {"Combo4", 5}, {"Combo5", 5}, {"Combo6", 4}, {"Combo18", 8}, {"Combo19", 16}, {"Combo17", 3},
        {"Combo7", 4}, {"Combo8", 3}, {"Combo16", 4}, {"Combo9", 129}, {"Combo15", 129}, {"Combo27", 7},
        {"Combo28", 7}, {"Combo20", 4}, {"Combo25", 4}, {"Combo48", 9}, {"Combo52", 9}, {"Combo29", 0}};
    // find() returns a base control pointer; the cast relies on every name in the table being a
    // combo box.
    for (const auto& [name, count] : counts)
        EXPECT_EQ(static_cast<controls::ComboBox*>(form.find(name))->listCount(), count) << name;
    // Every officer pick list must hold exactly the items built from this build's
    // OfficerPickListNames.
    for (const controls::ComboBox* list : form.officerPickLists()) {
        EXPECT_EQ(list->items(), vocabulary::officerPickListItems(GetParam()->OfficerPickListNames)) << list->name();
    }
    // A list index of -1 means nothing is selected, and every combo box on the form must start
    // that way.
    for (const controls::Control* control : form.controls()) {
        if (control->kind() == controls::ControlKind::ComboBox) {
            EXPECT_EQ(static_cast<const controls::ComboBox*>(control)->listIndex(), -1) << control->name();
        }
    }
    EXPECT_FALSE(form.Combo29.enabled());
}

TEST_P(Form1DesignTest, LengthLimitsAndAlignment)
{
    const std::pair<const controls::TextBox*, int> limits[] = {
        {&form.Text1, 2}, {&form.Text2, 2}, {&form.Text3, 2}, {&form.Text10, 3}, {&form.Text4, 3}, {&form.Text8, 3},
        {&form.Text15, 4}, {&form.Text17, 1}, {&form.Text16, 3}, {&form.Text14, 250}, {&form.Text9, 0}, {&form.Text13, 0}};
    for (const auto& [box, limit] : limits)
        EXPECT_EQ(box->maxLength(), limit) << box->name();
    EXPECT_TRUE(form.Text14.multiLine());
    EXPECT_EQ(form.Text10.alignment(), controls::TextAlignment::Center);
    EXPECT_EQ(form.Text1.alignment(), controls::TextAlignment::Left);
}

// Rectangles of the layout, in twips.
bool overlap(const controls::Geometry& a, const controls::Geometry& b)
{
    // The edges are half-open, so boxes that only touch do not overlap. Example: a at left 0,
    // width 100, and b at left 100: b.left < a.left + a.width is 100 < 100, which is false, so
    // there is no overlap.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST_P(Form1DesignTest, EveryControlFitsItsContainerAndOverlapsNoNeighbour)
{
    std::set<std::string> names;
    for (const controls::Control* control : form.controls()) {
        // insert().second is false when the name is already in the set, which flags a duplicate.
        EXPECT_TRUE(names.insert(control->name()).second) << "duplicate " << control->name();
        // Timers have no on-screen geometry, so they are skipped here and also as neighbours
        // below.
        if (control->kind() == controls::ControlKind::Timer)
            continue;
        const controls::Geometry& box = control->geometry();
        // A control without a container is measured against the form's client area. Otherwise it
        // is measured against its container's own size, and the check treats its coordinates as
        // relative to that container.
        const int width = control->container() ? control->container()->geometry().width : form.clientWidth();
        const int height = control->container() ? control->container()->geometry().height : form.clientHeight();
        EXPECT_GT(box.width, 0) << control->name();
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.left + box.width <= width && box.top + box.height <= height)
            << control->name() << " leaves its container";
        if (control->container() && control->container()->kind() == controls::ControlKind::TabControl) {
            // The top 360 twips of a tab control hold the tab row, so its children must start at
            // or below that line.
            EXPECT_GE(box.top, 360) << control->name() << " hides under the tab row";
        }
        for (const controls::Control* other : form.controls()) {
            // Only siblings in the same container and on the same page are compared. Each pair is
            // checked from both sides, so a failure is reported twice.
            if (other == control || other->kind() == controls::ControlKind::Timer ||
                other->container() != control->container() || other->page() != control->page())
                continue;
            EXPECT_FALSE(overlap(box, other->geometry())) << control->name() << " overlaps " << other->name();
        }
    }
}

// Runs every test above once per build, passing the address of each settings object.
INSTANTIATE_TEST_SUITE_P(EveryBuild, Form1DesignTest,
                         ::testing::Values(&velmoraSettings(), &velmorineSettings(), &velmoretSettings()));

}  // namespace
