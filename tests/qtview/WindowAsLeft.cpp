/*
 * Records and checks a window's state as the player left it, meaning its position and the current
 * page of its SSTab1 tab control.
 */
#include "WindowAsLeft.h"

#include <QTabWidget>

#include <stdexcept>

namespace qtview_tests {
namespace {

QTabWidget& tabsOf(const QWidget& window)
{
    // A window without that tab control raises a logic_error instead of returning null.
    auto* tabs = window.findChild<QTabWidget*>("SSTab1");
    if (!tabs)
        throw std::logic_error("no tab control SSTab1");
    return *tabs;
}

}  // namespace

WindowAsLeft leaveWindow(QWidget& window, int tab)
{
    // The 40 by 25 pixel move means a window that reopened at its default place would not pass the
    // check.
    window.move(window.pos() + QPoint(40, 25));
    tabsOf(window).setCurrentIndex(tab);
    // The position is read after the move, so it is the place the check must find.
    return {window.pos(), tab};
}

::testing::AssertionResult standsAsLeft(const QWidget& window, const WindowAsLeft& left)
{
    if (!window.isVisible())
        return ::testing::AssertionFailure() << "the window is hidden";
    if (window.pos() != left.place)
        return ::testing::AssertionFailure() << "the window stands at " << window.pos().x() << "," << window.pos().y()
                                             << ", not " << left.place.x() << "," << left.place.y();
    // The page must match too, so a window rebuilt on its first page fails even if its position is
    // right.
    if (tabsOf(window).currentIndex() != left.tab)
        return ::testing::AssertionFailure() << "page " << tabsOf(window).currentIndex() << " is current, not "
                                             << left.tab;
    return ::testing::AssertionSuccess();
}

}  // namespace qtview_tests
