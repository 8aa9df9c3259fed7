#include "officer/Form1Fixture.h"

#include "platform/ByteFile.h"

#include <benchmark/benchmark.h>

// Each pair compares an action of the main window with the plain file work
// underneath it, measured in the same run.

namespace {

using testing_support::Form1Fixture;

// A file of named officers, so that every roster row decodes a name.
void fillWithOfficers(Form1Fixture& fixture)
{
    auto bytes = Form1Fixture::createdFile();
    for (int n = 0; n < officer::OfficerFile::SlotCount; ++n) {
        const auto& sample = velmoraSettings().NewOfficerTemplate();
        std::copy(sample.begin(), sample.end(), bytes.begin() + officer::OfficerFile::slotOffset(n));
    }
    testing_support::writeFile(fixture.officerFile(), bytes);
}

void BM_ReadWholeOfficerFile(benchmark::State& state)
{
    Form1Fixture fixture;
    fillWithOfficers(fixture);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readWholeFile(fixture.officerFile()));
}
BENCHMARK(BM_ReadWholeOfficerFile)->Unit(benchmark::kMicrosecond);

void BM_FillRoster(benchmark::State& state)
{
    Form1Fixture fixture;
    fillWithOfficers(fixture);
    officer::Form1& form = fixture.start();
    for (auto _ : state) {
        // The command fills the roster once per run; let it fill again.
        form.Command1.setEnabled(true);
        form.Command1.click();
    }
}
BENCHMARK(BM_FillRoster)->Unit(benchmark::kMicrosecond);

void BM_LoadOneSlot(benchmark::State& state)
{
    Form1Fixture fixture;
    fillWithOfficers(fixture);
    officer::Form1& form = fixture.startAndOpenRoster();
    for (auto _ : state)
        form.List1_Click();
}
BENCHMARK(BM_LoadOneSlot)->Unit(benchmark::kMicrosecond);

void BM_CopyFileAndWriteOneSlot(benchmark::State& state)
{
    Form1Fixture fixture;
    fillWithOfficers(fixture);
    const OfficerRecordBytes& record = velmoraSettings().NewOfficerTemplate();
    for (auto _ : state) {
        platform::copyFile(fixture.officerFile(), fixture.backupFile());
        platform::ByteFile file = platform::ByteFile::open(fixture.officerFile(), platform::ByteFile::Access::ReadWrite);
        file.writeAt(officer::OfficerFile::slotOffset(0), record);
        file.flush();
    }
}
BENCHMARK(BM_CopyFileAndWriteOneSlot)->Unit(benchmark::kMicrosecond);

void BM_SaveOneSlot(benchmark::State& state)
{
    Form1Fixture fixture;
    fillWithOfficers(fixture);
    officer::Form1& form = fixture.startAndOpenRoster();
    for (auto _ : state) {
        form.Command2.click();
        form.Timer1->fire();
    }
}
BENCHMARK(BM_SaveOneSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
