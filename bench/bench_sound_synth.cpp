// The game's sounds: making the eight effect clips, making the tune's first turn as it plays,
// and playing a later turn from the loop it made.
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/sounds/game_clips.h"
#include "audio/sounds/sound_table.h"

namespace {
using namespace trigon;

void BM_MakeEffectClips(benchmark::State& state) {
  for (auto _ : state) {
    const auto bank = makeGameClipBank();
    for (const auto& [id, name, recipe] : kSoundTable) benchmark::DoNotOptimize(bank->find(name));
  }
  state.counters["clips"] = double(std::size(kSoundTable));
}
BENCHMARK(BM_MakeEffectClips)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first turn of the tune, in the audio device's blocks (the whole loop is made in it).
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

// A later turn, once the loop is made: what an idle screen with music pays.
void BM_StreamALaterTurnOfTheTune(benchmark::State& state) {
  const auto bank = makeGameClipBank();
  const sound::Clip& music = bank->get(kMusicClipName);
  std::vector<float> block(512);
  const auto stream = music.stream();
  for (std::size_t at = 0; at < 2 * music.frames(); at += block.size())
    stream->render(block.data(), int(block.size()));
  for (auto _ : state) {
    for (std::size_t at = 0; at < music.frames(); at += block.size())
      stream->render(block.data(), int(block.size()));
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["audioSeconds"] = music.seconds();
}
BENCHMARK(BM_StreamALaterTurnOfTheTune)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
