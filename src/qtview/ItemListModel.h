#pragma once

#include "controls/ItemList.h"

#include <QAbstractListModel>

namespace qtview {

// The items of a list control, shown straight from the control: nothing is
// copied into Qt items, so a drop-down list of a thousand officers costs no
// more to open than an empty one, and a changed item costs one repaint.
class ItemListModel : public QAbstractListModel {
    Q_OBJECT

public:
    ItemListModel(const controls::ItemList& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Tells the views that the control's items have changed; the first call
    // shows them.
    void itemsChanged();

private:
    const controls::ItemList& list_;
    int shownCount_;
};

}  // namespace qtview
