// Making the daily puzzle from a date: the time one day takes, and the slowest day of a year
// (the one a player waits longest for), printed as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "level/generator/daily_level.h"

namespace {

using trigon::CalendarDate;

void BM_DailyPuzzle(benchmark::State& state) {
  const int first = CalendarDate{2027, 1, 1}.dayNumber();
  int day = 0;
  for (auto _ : state) {
    auto level = trigon::levelgen::makeDailyLevel(CalendarDate::fromDayNumber(first + day));
    benchmark::DoNotOptimize(level);
    day = (day + 1) % 365;
  }
}
BENCHMARK(BM_DailyPuzzle)->Unit(benchmark::kMillisecond);

// Every day of one year once; the counters are the slowest and the mean day in milliseconds.
void BM_DailyPuzzleYear(benchmark::State& state) {
  const int first = CalendarDate{2027, 1, 1}.dayNumber();
  for (auto _ : state) {
    double slowest = 0, total = 0;
    for (int day = 0; day < 365; ++day) {
      const auto start = std::chrono::steady_clock::now();
      auto level = trigon::levelgen::makeDailyLevel(CalendarDate::fromDayNumber(first + day));
      benchmark::DoNotOptimize(level);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      slowest = std::max(slowest, ms);
      total += ms;
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = total / 365;
  }
}
BENCHMARK(BM_DailyPuzzleYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
