// Registration of the game's scenes and resources with the engine.
#include "scenes/game_setup.h"

#include "level/puzzle/geometry.h"
#include "platform/engine/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"
#include "scenes/author_scene.h"
#include "scenes/boot_scene.h"
#include "scenes/built_in_tables.h"
#include "scenes/main_scene.h"
#include "scenes/test_scene.h"

namespace trigon {
namespace {
// The deep blue behind everything: what shows before a background covers the screen.
constexpr Color kClearColour = Color::rgb(0x1b2440);
}  // namespace

void setupPlayedGame(Engine& engine, const GameSetup& setup) {
  addBuiltInTables(engine.resources());
  engine.camera().setDesignViewport(geometry::kViewWidth, geometry::kViewHeight);
  engine.setClearColour(kClearColour);
  UiSystem::install(engine);

  engine.registerScene(0, buildBootScene);
  // The level to open directly is used by the first load only; later reloads open the menu.
  auto first = std::make_shared<MainSceneOptions>();
  first->startLevel = setup.startLevel;
  first->daily = setup.daily;
  first->dailyDate = setup.dailyDate;
  first->openLevel = setup.openLevel;
  first->damagedLink = setup.damagedLink;
  engine.registerScene(1, [first](Scene& scene) {
    ensureSoundPlayer(scene);
    MainSceneOptions options = std::exchange(*first, MainSceneOptions{});
    options.storeFails = !scene.engine().prefs().saving();
    buildMainScene(scene, options);
  });
}

void setupGame(Engine& engine, const GameSetup& setup) {
  if (!setup.resourcesDir.empty()) engine.resources().setOverrideDir(setup.resourcesDir);
  setupPlayedGame(engine, setup);
  engine.registerScene(kDrawingTestScene, buildDrawingTestScene);
  const int authorLevel = setup.startLevel > 0 ? setup.startLevel : 1;  // --author [--level N]
  engine.registerScene(kAuthorScene, [authorLevel](Scene& s) { buildAuthorScene(s, authorLevel); });
}

void startGame(Engine& engine, const GameSetup& setup) {
  if (setup.author) return engine.loadSceneNow(kAuthorScene);
  if (setup.drawingTest) {
    engine.loadSceneNow(kDrawingTestScene);
    return;
  }
  engine.loadSceneNow(setup.opensALevel() ? 1 : 0);
}

}  // namespace trigon
