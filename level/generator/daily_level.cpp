// The date seeds the generator; the plan (tiles, rows, tile sizes) comes from the same seed.
// The first cut with a single solution is taken, which keeps the making short on a phone.
#include "level/generator/daily_level.h"

#include "level/puzzle/board.h"
#include "level/puzzle/solver.h"

namespace trigon::levelgen {
namespace {

constexpr std::uint64_t kDailySalt = 0x7d1a9e3c5b42f086ull;
constexpr int kAttempts = 8;
constexpr int kCutsPerOutline = 150;

std::uint64_t seedOf(const CalendarDate& date) {
  // splitmix64 of the day's key: neighbouring dates give unrelated seeds.
  std::uint64_t z = std::uint64_t(date.key()) + kDailySalt;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

bool hasOneSolution(const MadeLevel& level) {
  std::vector<puzzle::TileShape> shapes;
  for (const puzzle::TileRecord& t : level.record.tiles) shapes.push_back(t.shape());
  return puzzle::countSolutions(puzzle::Board(level.layout), shapes, 2).count == 1;
}

}  // namespace

std::optional<MadeLevel> makeDailyLevel(const CalendarDate& date) {
  Random random(seedOf(date));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    LevelPlan plan;
    plan.levelNo = 0;
    plan.tiles = random.between(kDailyMinTiles, kDailyMaxTiles);
    plan.rows = plan.tiles <= 5 ? random.between(3, 4) : random.between(4, 5);
    plan.minCells = 4;
    plan.maxCells = random.between(6, 7);
    plan.unique = true;
    plan.cutsPerOutline = kCutsPerOutline;
    auto level = makeLevel(plan, {}, random, 1);
    if (level && hasOneSolution(*level)) return level;
  }
  return std::nullopt;
}

}  // namespace trigon::levelgen
