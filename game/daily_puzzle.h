// The daily puzzle as the game plays it, and the record of the days it was solved: the latest
// day whose puzzle was solved ("DailySolved", as YYYYMMDD) and the run of consecutive days that
// ends there ("DailyStreak"), and which of the 32 days up to the latest were solved ("DailyDays",
// bit k for the day k days before it, run or not). Days are the puzzles' own dates, whatever the
// device's clock and time zone say when a puzzle is finished.
#pragma once
#include <optional>

#include "game/extra_level.h"
#include "platform/store/preference_change.h"

namespace trigon {

class PreferenceStore;

// The puzzle of `date`, checked to have exactly one solution; none when it cannot be made.
std::optional<ExtraLevel> dailyPuzzle(const CalendarDate& date);

// The daily of `date`, opened on `openedOn`, was solved: only a puzzle opened on its own day
// counts towards the streak, however late it is finished. Both keys go in one batch.
void markDailySolved(PreferenceStore& prefs, const CalendarDate& date,
                     const CalendarDate& openedOn);
// The changes marking the day's puzzle solved, added to `batch` (nothing when it counted already).
void addDailySolved(PreferenceBatch& batch, const PreferenceStore& prefs, const CalendarDate& date);
// The puzzle of `day` is in the run of solved days.
bool dailySolvedOn(const PreferenceStore& prefs, const CalendarDate& day);
// The puzzle of `day` was solved: in the run, or one of the recent days outside it.
bool dailySolvedRecently(const PreferenceStore& prefs, const CalendarDate& day);
// Consecutive days up to today or yesterday (0 once a day was missed). A run that ends after
// today (solved further east, or before the clock was set back) still counts.
int dailyStreak(const PreferenceStore& prefs, const CalendarDate& today);

}  // namespace trigon
