// What the command line asks of the game itself, whichever host runs it.
#pragma once
#include "app/options.h"
#include "game/level_codes.h"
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
  if (!options.openCode.empty()) setup.openLevel = levelFromCode(options.openCode, nullptr);
  return setup;
}

}  // namespace trigon::app
