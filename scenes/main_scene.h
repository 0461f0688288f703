// The main scene (build index 1): the menu, the stage and the game screen, the board, tiles and
// tray, and the components that run the game.
#pragma once
#include <optional>

#include "game/extra_level.h"
#include "platform/scene/scene.h"

namespace trigon {

class GameManager;
class DailyPlay;
class Celebration;
class BackgroundChoice;
class UIManager;
class TilePatterns;

struct MainSceneOptions {
  // Open straight into this level on the game screen (0: the menu).
  int startLevel = 0;
  // Or into the daily puzzle of this date (none: today's), or into a level read from a code.
  bool daily = false;
  std::optional<CalendarDate> dailyDate;
  std::optional<ExtraLevel> openLevel;
  // The page's link held no level: the menu says so.
  bool damagedLink = false;
  // The store could not be written when the scene was built: the menu says so.
  bool storeFails = false;
};

// What the screen builders fill in and the controllers are wired to.
struct MainSceneParts {
  SceneObject* canvas = nullptr;  // root of the UI, at the canvas origin
  SceneObject* world = nullptr;   // root of the board and tiles, at the world origin
  GameManager* game = nullptr;
  DailyPlay* daily = nullptr;
  Celebration* celebration = nullptr;
  BackgroundChoice* backgrounds = nullptr;
  UIManager* ui = nullptr;
  bool storeFails = false;  // as in MainSceneOptions
};

void buildMainScene(Scene& scene, const MainSceneOptions& options);

// The screens, each in its own file.
void buildBackgrounds(Scene& scene, MainSceneParts& parts);
void buildMenuScreen(Scene& scene, MainSceneParts& parts);
void buildStageScreen(Scene& scene, MainSceneParts& parts);
void buildGameScreen(Scene& scene, MainSceneParts& parts);
// Over both the menu and the game screen, with its buttons on each.
void buildSettingsSheet(Scene& scene, MainSceneParts& parts, TilePatterns& patterns);

}  // namespace trigon
