#include "officer/Form1Fixture.h"

#include <gtest/gtest.h>

// A click on the officer's own roster row is a roster click like any other:
// it reloads the slot and ends a lock that waits for the next roster click.
namespace {

using testing_support::Form1Fixture;

TEST(RosterRechoiceTest, ClickingTheShownOfficersRowReloadsItAndEndsTheSaveLock)
{
    Form1Fixture fixture(velmoretSettings());
    fixture.putSlot(1, velmoretSettings().NewOfficerTemplate());
    officer::Form1& form = fixture.startAndOpenRoster();
    form.List1.choose(1);
    const std::string savedGivenName = form.Text2.text();

    form.Command2.click();
    ASSERT_FALSE(form.Command2.enabled());
    form.Text2.setText("改");
    form.List1.choose(1);

    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    EXPECT_EQ(form.Text2.text(), savedGivenName);
}

TEST(RosterRechoiceTest, ClickingTheShownOfficersRowAfterAMissingNameAllowsSavingAgain)
{
    Form1Fixture fixture(velmoretSettings());
    fixture.putSlot(1, velmoretSettings().NewOfficerTemplate());
    officer::Form1& form = fixture.startAndOpenRoster();
    form.List1.choose(1);
    form.Text1.setText("");
    form.Command2.click();
    ASSERT_EQ(fixture.host.messages.back().text, "請輸入姓名。");
    ASSERT_FALSE(form.Command2.enabled());

    form.List1.choose(1);

    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_FALSE(form.Text1.text().empty());
}

}  // namespace
