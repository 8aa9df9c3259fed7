#include "qtview/Bindings.h"

#include "qtview/FormView.h"
#include "qtview/ItemListModel.h"
#include "qtview/ListBoxWidget.h"
#include "qtview/QtText.h"

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qtview {
namespace {

// A drop-down list opens this many rows at most, as the original lists did.
constexpr int VisibleDropDownRows = 8;

void setItemText(QListWidget& widget, int index, const QString& text)
{
    widget.item(index)->setText(text);
}

// Brings the widget's items in line with the list's, touching only what
// changed: one replaced item, items added at the end, or else all of them.
// `shown` is what the widget holds; comparing against it is far cheaper than
// reading the widget's items back.
template <typename ListWidget>
void showItems(ListWidget& widget, std::vector<std::string>& shown, const std::vector<std::string>& items)
{
    const bool extendsShown = items.size() >= shown.size() && std::equal(shown.begin(), shown.end(), items.begin());
    if (extendsShown) {
        widget.addItems(toQStringList(items.begin() + static_cast<std::ptrdiff_t>(shown.size()), items.end()));
        shown.insert(shown.end(), items.begin() + static_cast<std::ptrdiff_t>(shown.size()), items.end());
    } else if (items.size() == shown.size()) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (items[index] != shown[index]) {
                setItemText(widget, static_cast<int>(index), toQString(items[index]));
                shown[index] = items[index];
            }
        }
    } else {
        widget.clear();
        widget.addItems(toQStringList(items.begin(), items.end()));
        shown = items;
    }
}

void showSelection(QComboBox& widget, const controls::ItemList& list)
{
    widget.setCurrentIndex(list.listIndex());
}

void showSelection(QListWidget& widget, const controls::ItemList& list)
{
    widget.setCurrentRow(list.listIndex());
    if (list.listIndex() < 0)
        widget.clearSelection();
}

// The items and the selection of a list, shown in its widget.
template <typename ListWidget>
std::function<void(controls::Change)> followList(ListWidget& widget, const controls::ItemList& list)
{
    // Shared, so that copies of the function agree on what the widget holds.
    auto shown = std::make_shared<std::vector<std::string>>();
    return [&widget, &list, shown](controls::Change change) {
        if (change != controls::Change::Items && change != controls::Change::Selection)
            return;
        const QSignalBlocker quiet(widget);
        if (change == controls::Change::Items)
            showItems(widget, *shown, list.items());
        // Adding items to an empty widget selects one; the control decides.
        showSelection(widget, list);
    };
}

}  // namespace

Binding bindListBox(controls::ListBox& list, QWidget& parent, FormView& view)
{
    auto* widget = new ListBoxWidget(&parent);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setUniformItemSizes(true);
    auto choose = [widget, &list, &view](int row) {
        view.runEvent([&list, row] { list.choose(row); });
        const QSignalBlocker quiet(widget);
        showSelection(*widget, list);
    };
    // The selection, not the current row: a list that gets the focus makes
    // its first row current without anyone choosing it.
    QObject::connect(widget, &QListWidget::itemSelectionChanged, &view, [widget, &list, choose] {
        const QList<QListWidgetItem*> selected = widget->selectedItems();
        if (!selected.isEmpty()) {
            choose(widget->row(selected.front()));
            return;
        }
        // Nothing the player does clears the choice.
        const QSignalBlocker quiet(widget);
        showSelection(*widget, list);
    });
    QObject::connect(widget, &ListBoxWidget::chosenRowClicked, &view, choose);
    return {widget, followList(*widget, list)};
}

Binding bindComboBox(controls::ComboBox& list, QWidget& parent, FormView& view)
{
    auto* widget = new QComboBox(&parent);
    widget->setEditable(false);
    widget->setMaxVisibleItems(VisibleDropDownRows);
    // Sizing to the contents would measure every item; the popup lays its
    // rows out by the height of one.
    widget->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* model = new ItemListModel(list, widget);
    widget->setModel(model);
    if (auto* popup = qobject_cast<QListView*>(widget->view()))
        popup->setUniformItemSizes(true);
    // Taking an item from the open list, or stepping to one with the keys,
    // is the player's choice even when the item was chosen already.
    QObject::connect(widget, &QComboBox::activated, &view, [widget, &list, &view](int index) {
        view.runEvent([&list, index] { list.choose(index); });
        const QSignalBlocker quiet(widget);
        showSelection(*widget, list);
    });
    auto follow = [widget, model, &list](controls::Change change) {
        if (change != controls::Change::Items && change != controls::Change::Selection)
            return;
        const QSignalBlocker quiet(widget);
        if (change == controls::Change::Items)
            model->itemsChanged();
        // A model that gains items selects one; the control decides.
        showSelection(*widget, list);
    };
    return {widget, follow};
}

}  // namespace qtview
