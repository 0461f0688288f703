// The daily puzzle: one level made from the date alone, so every player gets the same one on
// the same day with no network; sized like the later levels, with exactly one solution, and as
// hard as the levels of the middle of the game.
#pragma once

#include <optional>

#include "level/generator/level_maker.h"
#include "platform/services/calendar_date.h"

namespace trigon::levelgen {

inline constexpr int kDailyMinTiles = 5;
inline constexpr int kDailyMaxTiles = 7;
// How hard the daily is meant to feel: W+ from one to four guesses taken back.
inline constexpr double kDailyLeastWPlus = 1;
inline constexpr double kDailyMostWPlus = 4;

// None only if no outline could be cut for this date (never seen; the caller says so).
std::optional<MadeLevel> makeDailyLevel(const CalendarDate& date);

}  // namespace trigon::levelgen
