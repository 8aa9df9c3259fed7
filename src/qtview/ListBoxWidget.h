#pragma once

#include <QListWidget>

namespace qtview {

// The widget of a list box. A click on the row that is chosen already
// changes no selection, so Qt's selection signals stay silent; this widget
// reports it, so that the player's click always reaches the control.
class ListBoxWidget : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

signals:
    // The mouse was pressed and released on `row`, which was the chosen row
    // when the press began.
    void chosenRowClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int chosenRow() const;

    int rowChosenAtPress_ = -1;
};

}  // namespace qtview
