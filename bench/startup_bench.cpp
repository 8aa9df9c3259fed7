// How fast a window opens: the main window carries 16 drop-down lists of
// 1001 items each, and it must open at once.

#include "qtview/FormView.h"

#include "controls/Form.h"
#include "controls/ItemList.h"
#include "support/ScriptedHost.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int PickLists = 16;
constexpr int OfficerItems = 1001;
constexpr int FirstSlotItem = 850;
constexpr int SlotItems = 150;

std::vector<std::string> officerItems(const std::string& prefix)
{
    std::vector<std::string> items;
    for (int officer = 0; officer < OfficerItems; ++officer)
        items.push_back(prefix + std::to_string(officer));
    return items;
}

// A window with as many officer pick lists as the main window has.
class PickListForm : public controls::Form {
public:
    explicit PickListForm(controls::Host& host) : Form(host, "PickListForm")
    {
        setCaption("武將編輯");
        setClientSize(7590, 6165);
        const std::vector<std::string> items = officerItems("武將");
        for (int number = 0; number < PickLists; ++number) {
            controls::ComboBox& list = lists.emplace_back(*this, "Combo" + std::to_string(number + 1));
            list.setGeometry({120 + (number % 2) * 2400, 120 + (number / 2) * 450, 2280, 330});
            list.setItems(items);
        }
    }

    std::deque<controls::ComboBox> lists;
};

void showOnce(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
}

void OpenWindowWithSixteenOfficerPickLists(benchmark::State& state)
{
    testing_support::ScriptedHost host;
    PickListForm form(host);
    for (auto _ : state) {
        qtview::FormView view(form);
        showOnce(view);
    }
}
BENCHMARK(OpenWindowWithSixteenOfficerPickLists)->Unit(benchmark::kMillisecond);

// The floor: what any window with one label costs to show.
void OpenBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        QLabel label("基本資料", &window);
        showOnce(window);
    }
}
BENCHMARK(OpenBareWindow)->Unit(benchmark::kMillisecond);

// Copying the roster into the pick lists replaces items 850 to 999 of every
// list one by one while the window is open.
void ReplaceSlotItemsOfEveryPickList(benchmark::State& state)
{
    testing_support::ScriptedHost host;
    PickListForm form(host);
    qtview::FormView view(form);
    showOnce(view);
    int round = 0;
    for (auto _ : state) {
        const std::string prefix = "新武將" + std::to_string(++round) + "-";
        for (controls::ComboBox& list : form.lists) {
            for (int slot = 0; slot < SlotItems; ++slot)
                list.setItem(FirstSlotItem + slot, prefix + std::to_string(slot));
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ReplaceSlotItemsOfEveryPickList)->Unit(benchmark::kMillisecond);

}  // namespace
