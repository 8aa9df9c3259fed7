#include "officer/Form1Fixture.h"

#include <gtest/gtest.h>

#include <functional>

// A click on the officer's own roster row is a roster click like any other:
// it reloads the slot and ends a lock that waits for the next roster click.
namespace {

using testing_support::Form1Fixture;

struct LockCase {
    const char* name;
    // Leaves "儲存變更" disabled until the next roster click.
    std::function<void(officer::Form1&)> lockSaving;
};

const LockCase LockCases[] = {
    {"AfterASave",
     [](officer::Form1& form) {
         form.Command2.click();
         form.Text2.setText("改");
     }},
    {"AfterAMissingName",
     [](officer::Form1& form) {
         form.Text1.setText("");
         form.Command2.click();
     }},
};

class RosterRechoiceTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(RosterRechoiceTest, ClickingTheShownOfficersRowReloadsItAndAllowsSavingAgain)
{
    Form1Fixture fixture(velmoretSettings());
    fixture.putSlot(1, velmoretSettings().NewOfficerTemplate());
    officer::Form1& form = fixture.startAndOpenRoster();
    form.List1.choose(1);
    const std::string familyName = form.Text1.text();
    const std::string givenName = form.Text2.text();

    GetParam().lockSaving(form);
    ASSERT_FALSE(form.Command2.enabled());
    form.List1.choose(1);

    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    EXPECT_EQ(form.Text1.text(), familyName);
    EXPECT_EQ(form.Text2.text(), givenName);
}

INSTANTIATE_TEST_SUITE_P(Locks, RosterRechoiceTest, ::testing::ValuesIn(LockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
