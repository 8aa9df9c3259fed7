/*
 * Notes the chosen row when the left button goes down. On release over that same row, while it is
 * still chosen, it reports the click that Qt's selection signals miss.
 */
#include "qtview/ListBoxWidget.h"

#include <QMouseEvent>

namespace qtview {

void ListBoxWidget::mousePressEvent(QMouseEvent* event)
{
    rowChosenAtPress_ = event->button() == Qt::LeftButton ? chosenRow() : -1;
    QListWidget::mousePressEvent(event);
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const int pressedRow = rowChosenAtPress_;
    rowChosenAtPress_ = -1;
    // Resetting before this test keeps a later release from reusing an old press.
    if (event->button() != Qt::LeftButton || pressedRow < 0)
        return;
    const int row = indexAt(event->position().toPoint()).row();
    if (row == pressedRow && row == chosenRow())
        emit chosenRowClicked(row);
}

int ListBoxWidget::chosenRow() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

}  // namespace qtview
