// The game's main scene, opened on the menu, with the stage's grid, scroll view and level
// manager at hand; the grid's measures are read from the scene.
#pragma once
#include "game/game_manager.h"
#include "game/ui_manager.h"
#include "levelselect/dynamic_scroll_rect.h"
#include "levelselect/level_button.h"
#include "levelselect/level_manager.h"
#include "platform/draw/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"
#include "scenes/game_setup.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {

class StageFixture : public EngineFixture {
 protected:
  void build() {
    setupGame(engine, GameSetup{});
    engine.loadSceneNow(1);
    frames(1);
    controller = GameManager::Instance;
    UIManager& screens = *controller->manager;
    stage = screens.Stage;
    game = screens.Game;
    levels = stage->getComponent<LevelManager>();
    view = levels->scrollRect->getComponent<ScrollView>();
    content = view->content;
  }

  // The stage becomes active (as the start control does), then the frame ends.
  void showStage() {
    stage->setActive(false);
    stage->setActive(true);
    frames(1);
  }
  const GridLayout& grid() const { return *content->getComponent<GridLayout>(); }
  float contentHeight() const { return content->getComponent<RectSize>()->size.y; }
  SceneObject& button(int level) const { return content->child(level - 1); }
  bool locked(int level) const { return button(level).child(1).activeSelf(); }

  ObjectRef stage;
  ObjectRef game;
  ObjectRef content;
  Ref<ScrollView> view;
  Ref<LevelManager> levels;
  Ref<GameManager> controller;
};

}  // namespace trigon::testing
