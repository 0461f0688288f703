// Everything the game registers with an engine: its resources, its scenes and the camera.
#pragma once
#include <optional>
#include <string>

#include "game/extra_level.h"

namespace trigon {

class Engine;

struct GameSetup {
  std::string resourcesDir;  // empty: the levels built into the game
  int startLevel = 0;        // open straight into this level
  bool author = false;       // the authoring scene instead of the game
  bool drawingTest = false;  // the small drawing check scene instead of the game
  // Open straight into the daily puzzle of this date (none: today's).
  bool daily = false;
  std::optional<CalendarDate> dailyDate;
  // Open straight into this level (one read from a level code).
  std::optional<ExtraLevel> openLevel;
  // A link the page was opened with that holds no level: the menu says so.
  bool damagedLink = false;

  // Something is opened on the game screen at once, without the boot scene.
  bool opensALevel() const { return startLevel > 0 || daily || openLevel.has_value(); }
};

// Registers scenes 0 (boot), 1 (main), 2 (authoring), the drawing check scene and the UI system,
// reading the level tables from setup.resourcesDir when one is given.
void setupGame(Engine& engine, const GameSetup& setup);
// Only what a player meets: scenes 0 and 1 and the UI system, with the built-in level tables
// (the browser build, which has no tools and no designer's folder).
void setupPlayedGame(Engine& engine, const GameSetup& setup);
// Loads the first scene: the boot scene, or the authoring scene.
void startGame(Engine& engine, const GameSetup& setup);

}  // namespace trigon
