// Solver speed over the shipped levels: one solution each, and the uniqueness count each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "level/puzzle/board.h"
#include "level/puzzle/level_check.h"
#include "level/puzzle/level_files.h"
#include "level/puzzle/solver.h"

namespace {

using namespace trigon::puzzle;

// TRIGON_DATA overrides the data folder next to this source tree.
std::string dataFolder() {
  if (const char* folder = std::getenv("TRIGON_DATA")) return folder;
  // The path is fixed at compile time: dropping the file name and then the bench folder leaves the
  // root that holds data.
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string();
}

struct Level {
  Board board;
  std::vector<TileShape> tiles;
};

// Read and parsed on the first call, then kept for the whole run, so both solver benchmarks work
// on the same levels and later calls only return a reference.
const std::vector<Level>& shippedLevels() {
  static const std::vector<Level> levels = [] {
    const std::string folder = dataFolder();
    const auto layouts = readLevels(readTextFile(folder + "/Levels.json"));
    const auto records = readSolutionData(readTextFile(folder + "/SolutionData.json"));
    std::vector<Level> out;
    for (const LevelRecord& record : records) {
      Level& level = out.emplace_back();
      // The solution records drive the list, so a layout without a record is left out; a record
      // whose level has no layout makes at() throw.
      level.board = Board(layouts.at(record.levelNo));
      for (const TileRecord& tile : record.tiles) level.tiles.push_back(tile.shape());
    }
    return out;
  }();
  return levels;
}

void solveAllLevels(benchmark::State& state) {
  for (auto _ : state) {
    // One iteration covers the whole set, so the reported time is for all levels together, not for
    // one.
    for (const Level& level : shippedLevels()) {
      benchmark::DoNotOptimize(solve(level.board, level.tiles));
    }
  }
}
BENCHMARK(solveAllLevels)->Unit(benchmark::kMicrosecond);

// Repeats the work of solveAllLevels and adds the count, so the difference between the two times
// is what counting costs.
void solveAndCountAllLevels(benchmark::State& state) {
  for (auto _ : state) {
    for (const Level& level : shippedLevels()) {
      benchmark::DoNotOptimize(solve(level.board, level.tiles));
      benchmark::DoNotOptimize(countSolutions(level.board, level.tiles, 2));
    }
  }
}
BENCHMARK(solveAndCountAllLevels)->Unit(benchmark::kMicrosecond);

// Everything levelcheck does to the shipped files, reading included.
void checkShippedFolder(benchmark::State& state) {
  for (auto _ : state) {
    // Unlike the solver benchmarks this bypasses shippedLevels(), so each iteration pays for the
    // files again.
    benchmark::DoNotOptimize(checkLevelFolder(dataFolder(), {}));
  }
}
BENCHMARK(checkShippedFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
