// A level played outside the hundred: the daily puzzle, or one opened from a level code. It
// plays like any other, but pays no diamonds and never changes "Completed".
#pragma once
#include <string>

#include "level/level_data.h"
#include "platform/services/calendar_date.h"

namespace trigon {

struct ExtraLevel {
  enum class Kind { Daily, Code };
  Kind kind = Kind::Code;
  CalendarDate date;      // the daily puzzle's day
  CalendarDate openedOn;  // the device's day when it was opened: its own day counts for the streak
  LevelLayout layout;
  TilesPerLevel record;
  std::string caption;  // shown in place of "Level N"
  std::string name;     // in reports and log lines: "daily 2027-03-01", "level code"
};

}  // namespace trigon
