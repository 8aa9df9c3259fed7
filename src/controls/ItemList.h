#pragma once

#include "controls/Control.h"

#include <string>
#include <vector>

namespace controls {

// The list part of a list box or a drop-down list: items in a fixed order
// (never sorted) and at most one selected position.
class ItemList : public Control {
public:
    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_.at(index); }

    // Replaces every item; nothing is selected afterwards.
    void setItems(std::vector<std::string> items);
    void addItem(std::string text);
    // Replaces the text of one item; the selection stays.
    void setItem(int index, std::string text);

    int listIndex() const { return listIndex_; }
    // Selects a position, -1 for none. A position the list does not have is
    // refused: the selection stays and the result is false. A change of the
    // selection raises the click event.
    bool setListIndex(int index);
    // The player's choice of the item at `index` (a click on a row, an item
    // taken from an open drop-down list, by mouse or keyboard): selects it
    // and raises the click event once, even when it was chosen already.
    // A position the list does not have is ignored.
    void choose(int index);
    // The selected item's text, or empty.
    std::string text() const;

protected:
    ItemList(Form& form, std::string name, ControlKind kind) : Control(form, std::move(name), kind) {}

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

// A list box: always open, one column.
class ListBox : public ItemList {
public:
    ListBox(Form& form, std::string name) : ItemList(form, std::move(name), ControlKind::ListBox) {}
};

// A drop-down list: the player chooses one of its items and never types.
class ComboBox : public ItemList {
public:
    ComboBox(Form& form, std::string name) : ItemList(form, std::move(name), ControlKind::ComboBox) {}
};

}  // namespace controls
