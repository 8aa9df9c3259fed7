#pragma once

#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

namespace qtview_tests {

// How a player left a window: moved away from where it opened, with its tab
// control "SSTab1" on another page.
struct WindowAsLeft {
    QPoint place;
    int tab = 0;
};

// Moves the window and turns its tab control to `tab`, as a player would.
WindowAsLeft leaveWindow(QWidget& window, int tab);
// Whether the window is on the screen at the place and on the page it was left.
::testing::AssertionResult standsAsLeft(const QWidget& window, const WindowAsLeft& left);

}  // namespace qtview_tests
