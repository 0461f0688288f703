// Building the game's sound bank: the background tune and the eight effects, synthesized.
#include <benchmark/benchmark.h>

#include "platform/sound/clip_bank.h"

namespace {

void BM_BuildClipBank(benchmark::State& state) {
  size_t clips = 0;
  for (auto _ : state) {
    trigon::sound::ClipBank bank;
    clips = bank.clips().size();
    benchmark::DoNotOptimize(bank);
  }
  state.counters["clips"] = double(clips);
}
BENCHMARK(BM_BuildClipBank)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
