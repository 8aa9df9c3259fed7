#include "platform/MemoryReuse.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The benchmarks build real widgets, so they need an application object; the
// offscreen platform lets them run without a display. Memory is handled as
// the programs handle it.
int main(int argc, char** argv)
{
    platform::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
