// The daily puzzle is made from the date alone: the same date gives the same puzzle on every
// device, every day of a year gives a puzzle of 5 to 7 tiles with exactly one solution, and no
// two days of that year share one.
#include "level/generator/daily_level.h"

#include <gtest/gtest.h>

#include <map>

#include "game/kept_level.h"
#include "level/puzzle/board.h"
#include "level/puzzle/solver.h"

namespace trigon::testing {
namespace {

int fingerprintOf(const levelgen::MadeLevel& level) {
  return levelFingerprint(level.layout, level.record.tiles);
}

TEST(DailyPuzzle, TheSameDateGivesTheSamePuzzleEveryTime) {
  for (const CalendarDate date : {CalendarDate{2027, 1, 1}, CalendarDate{2026, 12, 24}}) {
    const auto a = levelgen::makeDailyLevel(date);
    const auto b = levelgen::makeDailyLevel(date);
    ASSERT_TRUE(a && b) << date.text();
    EXPECT_EQ(a->layout, b->layout) << date.text();
    EXPECT_EQ(a->record, b->record) << date.text();
  }
}

// Players on other devices, compilers and standard libraries must get these very puzzles on
// these days; a change to the generator that moves them breaks every player's daily.
TEST(DailyPuzzle, KnownDaysGiveTheirKnownPuzzles) {
  struct Known {
    CalendarDate date;
    int tiles;
    int fingerprint;
  };
  for (const Known& k : {Known{{2026, 12, 24}, 5, 261179383}, Known{{2027, 3, 1}, 5, 1447685114},
                         Known{{2030, 2, 28}, 6, 531972063}}) {
    const auto level = levelgen::makeDailyLevel(k.date);
    ASSERT_TRUE(level) << k.date.text();
    EXPECT_EQ(int(level->record.tiles.size()), k.tiles) << k.date.text();
    EXPECT_EQ(fingerprintOf(*level), k.fingerprint) << k.date.text();
  }
}

TEST(DailyPuzzle, EveryDayOfAYearHasItsOwnPuzzleOfFiveToSevenTilesWithOneSolution) {
  std::map<int, std::string> seen;  // fingerprint -> the day that had it
  const int first = CalendarDate{2027, 1, 1}.dayNumber();
  for (int d = 0; d < 365; ++d) {
    const CalendarDate date = CalendarDate::fromDayNumber(first + d);
    const auto level = levelgen::makeDailyLevel(date);
    ASSERT_TRUE(level) << "no puzzle on " << date.text();
    const int tiles = int(level->record.tiles.size());
    EXPECT_GE(tiles, levelgen::kDailyMinTiles) << date.text();
    EXPECT_LE(tiles, levelgen::kDailyMaxTiles) << date.text();
    std::vector<puzzle::TileShape> shapes;
    for (const auto& t : level->record.tiles) shapes.push_back(t.shape());
    EXPECT_EQ(puzzle::countSolutions(puzzle::Board(level->layout), shapes, 2).count, 1)
        << date.text();
    const auto [at, fresh] = seen.emplace(fingerprintOf(*level), date.text());
    EXPECT_TRUE(fresh) << date.text() << " has the puzzle of " << at->second;
  }
}

}  // namespace
}  // namespace trigon::testing
