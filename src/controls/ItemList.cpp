/*
 * Keeps the items and the selected position together so that the position is always -1 or a valid
 * index. Each change notifies the view, and a selection change raises click.
 */
#include "controls/ItemList.h"

namespace controls {

void ItemList::setItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    // Reset because the old position may not exist among the new items.
    listIndex_ = -1;
    notify(Change::Items);
}

void ItemList::addItem(std::string text)
{
    items_.push_back(std::move(text));
    notify(Change::Items);
}

void ItemList::setItem(int index, std::string text)
{
    std::string& item = items_.at(index);
    if (item == text)
        return;
    item = std::move(text);
    notify(Change::Items);
}

bool ItemList::setListIndex(int index)
{
    // With 3 items, -1 to 2 are accepted and 3 returns false.
    if (index < -1 || index >= listCount())
        return false;
    if (index == listIndex_)
        return true;
    listIndex_ = index;
    notify(Change::Selection);
    click();
    return true;
}

void ItemList::choose(int index)
{
    if (index < 0 || index >= listCount())
        return;
    if (index != listIndex_) {
        listIndex_ = index;
        notify(Change::Selection);
    }
    // Runs even when the index was already selected, unlike in setListIndex.
    click();
}

std::string ItemList::text() const
{
    return listIndex_ < 0 ? std::string() : items_[listIndex_];
}

}  // namespace controls
