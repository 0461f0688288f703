// The game's sounds: making the eight effect clips, and making the tune as it plays (how much
// of a core one second of music costs).
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/sounds/game_clips.h"

namespace {
using namespace trigon;

void BM_MakeEffectClips(benchmark::State& state) {
  for (auto _ : state) {
    const auto bank = makeGameClipBank();
    for (std::string_view name : kEffectClipNames) benchmark::DoNotOptimize(bank->find(name));
  }
  state.counters["clips"] = double(kEffectClipNames.size());
}
BENCHMARK(BM_MakeEffectClips)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One whole turn of the tune, in the audio device's blocks.
void BM_StreamOneTurnOfTheTune(benchmark::State& state) {
  const auto bank = makeGameClipBank();
  const sound::Clip& music = bank->get(kMusicClipName);
  std::vector<float> block(512);
  for (auto _ : state) {
    const auto stream = music.stream();
    for (std::size_t at = 0; at < music.frames(); at += block.size())
      stream->render(block.data(), int(block.size()));
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["audioSeconds"] = music.seconds();
}
BENCHMARK(BM_StreamOneTurnOfTheTune)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
