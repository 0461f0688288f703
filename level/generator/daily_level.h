// The daily puzzle: one level made from the date alone, so every player gets the same one on
// the same day with no network; sized like the later levels and with exactly one solution.
#pragma once

#include <optional>

#include "level/generator/level_maker.h"
#include "platform/services/calendar_date.h"

namespace trigon::levelgen {

inline constexpr int kDailyMinTiles = 5;
inline constexpr int kDailyMaxTiles = 7;

// None only if no outline could be cut for this date (never seen; the caller says so).
std::optional<MadeLevel> makeDailyLevel(const CalendarDate& date);

}  // namespace trigon::levelgen
