// The main window with its real controls: opening it with its Qt widgets, and
// the roster copy that rewrites 16 × 150 items of the open window.

#include "officer/Form1Fixture.h"
#include "qtview/FormView.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using testing_support::Form1Fixture;

void OpenMainWindow(benchmark::State& state)
{
    Form1Fixture fixture;
    fixture.start();
    for (auto _ : state) {
        officer::Form1 form(fixture.host, velmoraSettings(), fixture.home.registry());
        qtview::FormView view(form);
        view.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenMainWindow)->Unit(benchmark::kMillisecond);

void CopyRosterIntoOfficerListsOfAnOpenWindow(benchmark::State& state)
{
    Form1Fixture fixture;
    officer::Form1& form = fixture.startAndOpenRoster();
    qtview::FormView view(form);
    view.show();
    // The page of the lists, so that they have their widgets.
    form.SSTab1.setCurrentTab(2);
    QCoreApplication::processEvents();
    bool odd = false;
    for (auto _ : state) {
        // Different names each time, so that every one of the 16 × 150 items changes.
        state.PauseTiming();
        odd = !odd;
        for (int row = 0; row < form.List1.listCount(); ++row)
            form.List1.setItem(row, (odd ? "甲" : "乙") + std::to_string(row));
        state.ResumeTiming();
        form.Command6->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(CopyRosterIntoOfficerListsOfAnOpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
