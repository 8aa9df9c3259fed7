#pragma once

#include <QTabWidget>

namespace qtview {

// The widget of a tab control. Its children are placed in the tab control's
// own coordinates, tab row included, so the window needs to know where the
// pages begin inside it.
class TabControlWidget : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    // The top-left corner of the page area: below the tab row and inside the
    // frame, as the style lays it out for the current size, font and tabs.
    QPoint pageOrigin() const;
};

}  // namespace qtview
