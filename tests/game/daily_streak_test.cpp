// The days the daily puzzle was solved: only a day's own puzzle counts, solving it twice on one
// day counts once, consecutive days make a streak and a missed day ends it.
#include <gtest/gtest.h>

#include "game/daily_puzzle.h"
#include "platform/store/preference_store.h"
#include "tests/support/journal_store.h"

namespace trigon::testing {
namespace {

CalendarDate day(int n) {
  return CalendarDate::fromDayNumber(CalendarDate{2027, 2, 26}.dayNumber() + n);
}

struct Solve {
  int puzzleDay;  // whose daily was solved
  int onDay;      // on which day
};

struct StreakCase {
  const char* what;
  std::vector<Solve> solves;
  int today;
  int streak;
  bool solvedToday;
};

TEST(DailyStreak, CountsConsecutiveDaysOfSolvingThatDaysPuzzle) {
  const std::vector<StreakCase> cases = {
      {"never solved", {}, 0, 0, false},
      {"solved today", {{0, 0}}, 0, 1, true},
      {"solved twice today", {{0, 0}, {0, 0}}, 0, 1, true},
      {"three days running, across the end of February", {{0, 0}, {1, 1}, {2, 2}}, 2, 3, true},
      {"yesterday's streak still shows today", {{0, 0}, {1, 1}}, 2, 2, false},
      {"a missed day ends it", {{0, 0}, {1, 1}}, 3, 0, false},
      {"a new start after a missed day", {{0, 0}, {1, 1}, {3, 3}}, 3, 1, true},
      {"an old day's puzzle solved later does not count", {{-5, 0}}, 0, 0, false},
      // The device's date went back (a flight west across the date line, the clock set back):
      // the run solved "in the future" still shows, and the next day's solve never resets it.
      {"the clock set back", {{4, 4}}, 2, 1, false},
      {"solved far east, opened far west", {{0, 0}, {1, 1}}, 0, 2, true},
      {"the day before the run solved after it", {{1, 1}, {0, 0}}, 1, 2, true},
      {"an earlier day within the run solved again", {{0, 0}, {1, 1}, {2, 2}, {1, 1}}, 2, 3, true},
  };
  for (const StreakCase& c : cases) {
    MemoryPreferenceStore prefs;
    for (const Solve& s : c.solves) markDailySolved(prefs, day(s.puzzleDay), day(s.onDay));
    EXPECT_EQ(dailyStreak(prefs, day(c.today)), c.streak) << c.what;
    EXPECT_EQ(dailySolvedOn(prefs, day(c.today)), c.solvedToday) << c.what;
  }
}

TEST(DailyStreak, ALongestStreakStaysAtItsLimit) {
  MemoryPreferenceStore prefs;
  prefs.setInt("DailySolved", day(0).key());
  prefs.setInt("DailyStreak", 2147483647);
  markDailySolved(prefs, day(1), day(1));
  EXPECT_EQ(prefs.getInt("DailyStreak"), 2147483647);
  EXPECT_EQ(dailyStreak(prefs, day(1)), 2147483647);
}

TEST(DailyStreak, TheDayAndTheStreakAreStoredInOneStep) {
  JournalStore prefs;
  markDailySolved(prefs, day(0), day(0));
  markDailySolved(prefs, day(1), day(1));
  ASSERT_EQ(prefs.getInt("DailyStreak"), 2);
  for (const PreferenceValues& state : prefs.states()) {
    const MemoryPreferenceStore read = storeHolding(state);
    const auto last = CalendarDate::fromKey(read.getInt("DailySolved"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(read.getInt("DailyStreak"), last->dayNumber() - day(0).dayNumber() + 1)
        << "a kill here would count a day twice at the next solve";
    EXPECT_EQ(read.getInt("DailyDays"), (1 << read.getInt("DailyStreak")) - 1)
        << "the record of days moves with the day it counts from";
  }
}

// The week the daily panel shows: which of the seven days up to `last` were solved, run or not.
TEST(DailyStreak, TheRecordOfDaysKeepsEverySolvedDayOfTheLastWeeks) {
  struct WeekCase {
    const char* what;
    std::vector<int> solved;  // each day's own puzzle, solved on its day, in this order
    std::string week;         // days 4..10, oldest first: x solved, . not
  };
  const std::vector<WeekCase> cases = {
      {"nothing solved", {}, "......."},
      {"one day", {10}, "......x"},
      {"a run of three", {8, 9, 10}, "....xxx"},
      {"runs broken by missed days", {4, 5, 7, 9, 10}, "xx.x.xx"},
      {"days before the week are not shown", {1, 2, 3, 10}, "......x"},
      {"a solve long ago leaves nothing", {-40, 10}, "......x"},
      {"an earlier day solved after a later one", {10, 6}, "..x...x"},
      {"a traveller west joins the run", {10, 9, 8}, "....xxx"},
  };
  for (const WeekCase& c : cases) {
    MemoryPreferenceStore prefs;
    for (int d : c.solved) markDailySolved(prefs, day(d), day(d));
    std::string week;
    for (int d = 4; d <= 10; ++d) week += dailySolvedRecently(prefs, day(d)) ? 'x' : '.';
    EXPECT_EQ(week, c.week) << c.what;
  }
  // A store written before the record of days was kept: the run stands for it.
  MemoryPreferenceStore old;
  old.setInt("DailySolved", day(9).key());
  old.setInt("DailyStreak", 3);
  markDailySolved(old, day(10), day(10));
  std::string week;
  for (int d = 4; d <= 10; ++d) week += dailySolvedRecently(old, day(d)) ? 'x' : '.';
  EXPECT_EQ(week, "...xxxx");
  EXPECT_EQ(old.getInt("DailyStreak"), 4);
}

TEST(DailyStreak, ADamagedStoreReadsAsNoStreak) {
  MemoryPreferenceStore prefs;
  prefs.setInt("DailySolved", 20271345);  // no such day
  prefs.setInt("DailyStreak", 9);
  EXPECT_EQ(dailyStreak(prefs, day(0)), 0);
  markDailySolved(prefs, day(0), day(0));
  EXPECT_EQ(dailyStreak(prefs, day(0)), 1);
}

}  // namespace
}  // namespace trigon::testing
