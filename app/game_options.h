// What the command line asks of the game itself, whichever host runs it.
#pragma once
#include "app/options.h"
#include "platform/services/calendar_date.h"
#include "scenes/game_setup.h"

namespace trigon::app {

inline GameSetup gameSetupFor(const Options& options) {
  GameSetup setup;
  setup.resourcesDir = options.resourcesDir;
  setup.startLevel = options.level;
  setup.author = options.author;
  setup.drawingTest = options.drawingTest;
  setup.daily = options.daily;
  if (!options.dailyDate.empty()) setup.dailyDate = CalendarDate::parse(options.dailyDate);
  setup.openLevel = options.openLevel;
  return setup;
}

}  // namespace trigon::app
