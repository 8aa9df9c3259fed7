/*
 * Fills a tab-frame style option from this widget and asks its style where the tab contents
 * rectangle begins.
 */
#include "qtview/TabControlWidget.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace qtview {

QPoint TabControlWidget::pageOrigin() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

}  // namespace qtview
