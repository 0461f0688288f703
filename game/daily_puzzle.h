// The daily puzzle as the game plays it, and the record of the days it was solved: the day
// of the last daily solved on its own day ("DailySolved", as YYYYMMDD) and the run of
// consecutive days that ends there ("DailyStreak").
#pragma once
#include <optional>

#include "game/extra_level.h"

namespace trigon {

class PreferenceStore;

// The puzzle of `date`, checked to have exactly one solution; none when it cannot be made.
std::optional<ExtraLevel> dailyPuzzle(const CalendarDate& date);

// The daily of `date` was solved `today`; only the day's own puzzle counts towards the streak.
void markDailySolved(PreferenceStore& prefs, const CalendarDate& date, const CalendarDate& today);
bool dailySolvedOn(const PreferenceStore& prefs, const CalendarDate& day);
// Consecutive days up to today or yesterday (0 once a day was missed).
int dailyStreak(const PreferenceStore& prefs, const CalendarDate& today);

}  // namespace trigon
