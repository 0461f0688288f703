// The daily puzzle is made from the date alone: the same date gives the same puzzle on every
// device, every day of a year gives a puzzle of 5 to 7 tiles with exactly one solution and of
// the difficulty it is made to, and no two days of that year share one.
#include "level/generator/daily_level.h"

#include <gtest/gtest.h>

#include <map>

#include "game/kept_level.h"
#include "level/puzzle/board.h"
#include "level/puzzle/difficulty.h"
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
  for (const Known& k : {Known{{2026, 12, 24}, 5, 1863998974}, Known{{2027, 3, 1}, 7, 1523126005},
                         Known{{2030, 2, 28}, 7, 287674736}}) {
    const auto level = levelgen::makeDailyLevel(k.date);
    ASSERT_TRUE(level) << k.date.text();
    EXPECT_EQ(int(level->record.tiles.size()), k.tiles) << k.date.text();
    EXPECT_EQ(fingerprintOf(*level), k.fingerprint) << k.date.text();
  }
}

// Every day of 2027: its own puzzle, five to seven tiles, one solution, and on nearly every
// day as hard as the middle of the game: one to four guesses a person takes back (W+).
TEST(DailyPuzzle, EveryDayOfAYearHasItsOwnPuzzleOfFiveToSevenTilesWithOneSolution) {
  std::map<int, std::string> seen;  // fingerprint -> the day that had it
  int inBand = 0;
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
    const puzzle::Board board(level->layout);
    EXPECT_EQ(puzzle::countSolutions(board, shapes, 2).count, 1) << date.text();
    const puzzle::PlayerFigure figure = puzzle::measurePlayer(board, shapes, true);
    ASSERT_TRUE(figure.known) << date.text();
    if (figure.expectedTakeBacks >= levelgen::kDailyLeastWPlus &&
        figure.expectedTakeBacks <= levelgen::kDailyMostWPlus)
      ++inBand;
    const auto [at, fresh] = seen.emplace(fingerprintOf(*level), date.text());
    EXPECT_TRUE(fresh) << date.text() << " has the puzzle of " << at->second;
  }
  EXPECT_GE(inBand * 100, 95 * 365) << inBand << " of 365 days have W+ from 1 to 4";
}

}  // namespace
}  // namespace trigon::testing
