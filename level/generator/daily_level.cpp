// The date seeds the generator; the plan (tiles, rows, tile sizes) and the order of the outlines
// come from the same seed. The first cut with a single solution whose W+ lies in the band is
// taken, which keeps the making short on a phone; a few cuts of each outline are tried.
#include "level/generator/daily_level.h"

#include "level/puzzle/board.h"
#include "level/puzzle/solver.h"

namespace trigon::levelgen {
namespace {

constexpr std::uint64_t kDailySalt = 0x7d1a9e3c5b42f086ull;
constexpr int kCutsPerOutline = 80;
// Outlines with slanted sides, where a person has places to weigh; narrow arms and rings force
// nearly every move.
constexpr const char* kDailyOutlines[] = {"pyramid",         "parallelogram", "hexagon", "kite",
                                          "trapezoid",       "wedge",         "fan",     "bent bar",
                                          "leaning hexagon", "bowl",          "banner",  "shield"};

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
  LevelPlan plan;
  plan.levelNo = 0;
  plan.tiles = random.between(kDailyMinTiles, kDailyMaxTiles);
  plan.rows = random.between(4, 5);
  plan.minCells = 4;
  plan.maxCells = random.between(6, 7);
  plan.unique = true;
  plan.cutsPerOutline = kCutsPerOutline;
  plan.wPlus = (kDailyLeastWPlus + kDailyMostWPlus) / 2;
  plan.wPlusSlack = (kDailyMostWPlus - kDailyLeastWPlus) / 2;
  std::vector<std::string> outlines(std::begin(kDailyOutlines), std::end(kDailyOutlines));
  random.shuffle(outlines);
  auto level = makeLevelFrom(plan, outlines, random);
  if (level && hasOneSolution(*level)) return level;
  return std::nullopt;
}

}  // namespace trigon::levelgen
