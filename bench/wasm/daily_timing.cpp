// The time the daily puzzle takes to make, built for the browser's WebAssembly and run under
// node by scripts/bench-daily-wasm: the mean and the slowest day of one year, in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "level/generator/daily_level.h"

int main() {
  using trigon::CalendarDate;
  const int first = CalendarDate{2027, 1, 1}.dayNumber();
  double slowest = 0, total = 0;
  int made = 0;
  for (int day = 0; day < 365; ++day) {
    const auto start = std::chrono::steady_clock::now();
    const auto level = trigon::levelgen::makeDailyLevel(CalendarDate::fromDayNumber(first + day));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    made += level ? 1 : 0;
    slowest = std::max(slowest, ms);
    total += ms;
  }
  std::printf("daily puzzle (wasm): %d of 365 days made, mean %.2f ms, slowest %.2f ms\n", made,
              total / 365, slowest);
  return made == 365 ? 0 : 1;
}
