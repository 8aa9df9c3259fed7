/*
 * Checks that the main window and the image settings window take turns on the screen through
 * QtHost. Before each test the fixture builds a game folder with one face file and writes that
 * folder into the registry. It then shows Form1 and clicks Command1. Each test opens the image
 * settings window with Command4, closes its view, and checks what the host shows afterwards.
 */
#include "qtview/QtHost.h"

#include "WindowAsLeft.h"
#include "officer/Form1Fixture.h"
#include "portrait/Form2.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qtview_tests {
namespace {

using testing_support::Form1Fixture;

// The main window and the image settings window on the screen, one at a time.
class WindowHandOverTest : public ::testing::Test {
protected:
    WindowHandOverTest()
    {
        fixture.putSlot(0, EmptySlotTemplate());
        const auto game = fixture.home.root() / "Game";
        std::filesystem::create_directories(game / "Media/face");
        testing_support::writeFile(game / "Media/face/san11face00.fce", std::vector<std::uint8_t>(64));
        fixture.home.registry().write(fixture.build.InstallInfoValuePath, game.string() + "/");
        form1.show();
        form1.Command1.click();
    }

    Form1Fixture fixture;
    qtview::QtHost host;
    // Declared after fixture and host because its constructor takes both, so they are built before
    // it and destroyed after it.
    officer::Form1 form1{host, fixture.build, fixture.home.registry()};
};

TEST_F(WindowHandOverTest, ClosingTheImageSettingsWindowShowsTheMainWindowAgain)
{
    QSignalSpy lastWindowClosed(qGuiApp, &QGuiApplication::lastWindowClosed);
    form1.Text9.setText("12");
    form1.Command4.click();
    portrait::Form2* form2 = form1.openImageSettingsWindow();
    ASSERT_NE(form2, nullptr);
    ASSERT_NE(host.viewOf(*form2), nullptr);
    ASSERT_NE(host.viewOf(form1), nullptr);
    EXPECT_FALSE(host.viewOf(form1)->isVisible());

    host.viewOf(*form2)->close();

    EXPECT_EQ(form1.openImageSettingsWindow(), nullptr);
    ASSERT_NE(host.viewOf(form1), nullptr);
    EXPECT_TRUE(host.viewOf(form1)->isVisible());
    EXPECT_EQ(form1.Text9.text(), "12");
    // A count of zero shows the close never left the application without a visible window, which
    // Qt reports through this signal.
    EXPECT_EQ(lastWindowClosed.count(), 0);
    host.hideForm(form1);
}

TEST_F(WindowHandOverTest, TheMainWindowComesBackWhereThePlayerLeftIt)
{
    qtview::FormView* mainWindow = host.viewOf(form1);
    ASSERT_NE(mainWindow, nullptr);
    const WindowAsLeft left = leaveWindow(*mainWindow, 1);

    form1.Command4.click();
    ASSERT_NE(form1.openImageSettingsWindow(), nullptr);
    host.viewOf(*form1.openImageSettingsWindow())->close();

    // The same view object comes back rather than a new one, which is what lets the place and tab
    // page set by leaveWindow survive.
    EXPECT_EQ(host.viewOf(form1), mainWindow);
    EXPECT_TRUE(standsAsLeft(*mainWindow, left));
}

}  // namespace
}  // namespace qtview_tests
