// Decoding the names of a whole roster: two fields of every one of the 150
// slots, as filling the roster decodes them. The decoder keeps what each code
// stood for, so a roster decoded again costs less than the first one.

#include "platform/CodePage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr int NameFields = 300;
using NameField = std::array<std::uint8_t, 5>;

void decodeNameFieldsAgain(benchmark::State& state, platform::CodePage codePage, NameField field)
{
    for (auto _ : state) {
        for (int n = 0; n < NameFields; ++n)
            benchmark::DoNotOptimize(platform::decode(codePage, field));
    }
}

// A name field is five bytes: 張飛 in Big5 and a zero, or five letters.
BENCHMARK_CAPTURE(decodeNameFieldsAgain, Big5Names, platform::CodePage::Big5, {0xB1, 0x69, 0xAD, 0xB8})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeNameFieldsAgain, AsciiNames, platform::CodePage::Big5, {'Z', 'h', 'a', 'n', 'g'})
    ->Unit(benchmark::kMicrosecond);

// 300 names of two Big5 characters each, no character twice.
std::vector<NameField> distinctBig5Names()
{
    std::vector<NameField> names;
    for (std::uint8_t lead = 0xA4; names.size() < NameFields; ++lead) {
        for (std::uint8_t trail = 0x40; trail < 0x7B && names.size() < NameFields; trail += 7)
            names.push_back({lead, trail, static_cast<std::uint8_t>(lead + 1), static_cast<std::uint8_t>(trail + 3)});
    }
    return names;
}

// The first roster of a session: every code is new. A new thread starts with
// nothing learnt; only the decoding is timed.
void DecodeDistinctNameFieldsFirstTime(benchmark::State& state)
{
    const std::vector<NameField> names = distinctBig5Names();
    for (auto _ : state) {
        std::chrono::duration<double> taken{};
        std::thread([&] {
            platform::decode(platform::CodePage::Big5, {});  // opens the converter
            const auto start = std::chrono::steady_clock::now();
            for (const NameField& name : names)
                benchmark::DoNotOptimize(platform::decode(platform::CodePage::Big5, name));
            taken = std::chrono::steady_clock::now() - start;
        }).join();
        state.SetIterationTime(taken.count());
    }
}
BENCHMARK(DecodeDistinctNameFieldsFirstTime)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
