/*
 * Checks the Qt host's message and input dialogs and how it ties form windows to forms. Modal
 * dialogs are answered by a ModalDialogHandler built before the call that opens them, so its timer
 * fires inside the dialog's event loop. The window tests use `viewOf` to follow a form's FormView
 * through show, hide, unload, destruction and close. They flush deferred deletions so that
 * QPointers show when a window is gone.
 */
#include "qtview/QtHost.h"

#include "ModalDialog.h"
#include "SampleForm.h"
#include "WindowAsLeft.h"
#include "controls/FormInstance.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace qtview_tests {
namespace {

using controls::MessageStyle;

struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Opens a message box through the host, records what it shows, and accepts it so `messageBox`
// returns.
ShownMessage showMessage(qtview::QtHost& host, const std::string& text, MessageStyle style, const std::string& title)
{
    ShownMessage shown;
    ModalDialogHandler handler([&shown](QWidget& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        shown = {box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())};
        box.accept();
    });
    host.messageBox(text, style, title);
    // If no modal box ever opened, `handled` stays false and the test fails here.
    EXPECT_TRUE(handler.handled());
    return shown;
}

TEST(QtHost, AMessageBoxShowsTheExactTitleTextAndTheStylesIcon)
{
    const struct {
        MessageStyle style;
        QMessageBox::Icon icon;
    } styles[] = {
        {MessageStyle::Stop, QMessageBox::Critical},
        {MessageStyle::Question, QMessageBox::Question},
        {MessageStyle::Exclamation, QMessageBox::Warning},
        {MessageStyle::Information, QMessageBox::Information},
    };
    qtview::QtHost host;
    for (const auto& expected : styles) {
        SCOPED_TRACE(static_cast<int>(expected.style));
        // The leading and trailing spaces check that text and title reach the box unchanged.
        const ShownMessage shown = showMessage(host, "圖像檔讀取錯誤 ", expected.style, " 錯誤");
        EXPECT_EQ(shown.title, QString(" 錯誤"));
        EXPECT_EQ(shown.text, QString("圖像檔讀取錯誤 "));
        EXPECT_EQ(shown.icon, expected.icon);
        EXPECT_EQ(shown.buttons, 1);
    }
}

TEST(QtHost, CarriageReturnsInAMessageShowAsLineBreaks)
{
    qtview::QtHost host;
    // Each lone carriage return becomes a line break, and a carriage return followed by a line
    // feed becomes a single one.
    const ShownMessage shown = showMessage(host, "登錄武將檔不存在　　　\r\r已自動建立武將檔\r\n完成", MessageStyle::Question, "訊息");
    EXPECT_EQ(shown.text, QString("登錄武將檔不存在　　　\n\n已自動建立武將檔\n完成"));
}

TEST(QtHost, TheInputBoxGivesWhatWasTypedOrNothingWhenCancelled)
{
    qtview::QtHost host;
    QString shownPrompt;
    {
        ModalDialogHandler handler([&shownPrompt](QWidget& dialog) {
            auto& input = dynamic_cast<QInputDialog&>(dialog);
            shownPrompt = input.labelText();
            // Typing through QTest goes into the dialog's line edit as a user's keystrokes would.
            QTest::keyClicks(input.findChild<QLineEdit*>(), "D:\\Games\\San11\\");
            input.accept();
        });
        EXPECT_EQ(host.inputBox("請輸入遊戲安裝位置", "設定"), "D:\\Games\\San11\\");
    }
    EXPECT_EQ(shownPrompt, QString("請輸入遊戲安裝位置"));

    ModalDialogHandler handler([](QWidget& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "typed, then cancelled");
        // Rejecting the dialog makes `inputBox` return an empty string even though text was typed.
        dynamic_cast<QDialog&>(dialog).reject();
    });
    EXPECT_EQ(host.inputBox("請輸入遊戲安裝位置", "設定"), "");
}

TEST(QtHost, AFormKeepsItsWindowWhileHiddenAndShownAgainItStandsAsThePlayerLeftIt)
{
    qtview::QtHost host;
    SampleForm form(host);
    form.show();
    qtview::FormView* view = host.viewOf(form);
    ASSERT_NE(view, nullptr);
    // The window is moved and a different tab is chosen so that a reopened window must keep both.
    const WindowAsLeft left = leaveWindow(*view, 2);

    form.hide();
    EXPECT_FALSE(view->isVisible());
    // Text set while the form is hidden must still show once the form is shown again.
    form.Text1.setText("張");
    form.show();

    EXPECT_EQ(host.viewOf(form), view);
    EXPECT_TRUE(standsAsLeft(*view, left));
    EXPECT_EQ(view->findChild<QLineEdit*>("Text1")->text(), QString("張"));
}

TEST(QtHost, AnUnloadedFormGivesItsWindowUpAndOpensCentredWhenLoadedAgain)
{
    qtview::QtHost host;
    controls::FormInstance<SampleForm> instance([&host] { return std::make_unique<SampleForm>(host); });
    instance->show();
    // The QPointer becomes null once the old window is deleted.
    const QPointer<qtview::FormView> first(host.viewOf(instance.get()));
    ASSERT_FALSE(first.isNull());
    leaveWindow(*first, 2);
    instance->unload();
    // This runs the pending `deleteLater` deletions so that the window's removal can be seen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    instance->show();
    const qtview::FormView* view = host.viewOf(instance.get());
    ASSERT_NE(view, nullptr);
    const QPoint screenCentre = view->screen()->availableGeometry().center();
    // The new window's centre must lie within 2 pixels of the screen's available centre, not where
    // the old one was left.
    EXPECT_LE((view->geometry().center() - screenCentre).manhattanLength(), 2);
    instance->unload();
}

TEST(QtHost, AFormDestroyedWhileHiddenTakesItsWindowAlong)
{
    qtview::QtHost host;
    auto form = std::make_unique<SampleForm>(host);
    form->show();
    form->hide();
    const QPointer<qtview::FormView> view(host.viewOf(*form));
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

TEST(QtHost, AFormMayHideOrUnloadItselfFromItsOwnButton)
{
    qtview::QtHost host;
    SampleForm form(host);
    form.show();
    auto* button = host.viewOf(form)->findChild<QPushButton*>("Command1");
    // The handler hides its own form while the click is still being delivered.
    form.Command1.onClick = [&form] { form.hide(); };
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(host.viewOf(form), nullptr);
    EXPECT_FALSE(host.viewOf(form)->isVisible());

    form.show();
    // After an unload from its own button, the host no longer has a view for the form.
    form.Command1.onClick = [&form] { form.unload(); };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(host.viewOf(form), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QtHost, ClosingAWindowGivesItUp)
{
    qtview::QtHost host;
    SampleForm form(host);
    form.show();
    // Closing the window must be accepted, and the form must then have no window.
    ASSERT_TRUE(host.viewOf(form)->close());
    EXPECT_EQ(host.viewOf(form), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qtview_tests
