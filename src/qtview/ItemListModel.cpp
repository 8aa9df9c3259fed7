#include "qtview/ItemListModel.h"

#include "qtview/QtText.h"

namespace qtview {

// The model starts empty and takes the list's items at the first
// itemsChanged(): a drop-down list lays out all its rows again whenever its
// font or style changes, so a window sets those up before the rows arrive.
ItemListModel::ItemListModel(const controls::ItemList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), shownCount_(0)
{
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCount_;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shownCount_ || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return toQString(list_.item(index.row()));
}

void ItemListModel::itemsChanged()
{
    if (list_.listCount() == shownCount_) {
        if (shownCount_ > 0)
            emit dataChanged(index(0), index(shownCount_ - 1), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    shownCount_ = list_.listCount();
    endResetModel();
}

}  // namespace qtview
