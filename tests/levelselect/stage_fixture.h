// A main scene cut down to the stage: the screen switcher's screens, a scroll view with a
// five-column grid, the level button template and the level manager, with the UI installed.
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
#include "platform/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {

class StageFixture : public EngineFixture {
 protected:
  static constexpr float kCell = 170, kInset = 30, kRow = kCell + kInset;
  static constexpr float kViewHeight = 1400;

  StageFixture() { UiSystem::install(engine); }

  void build(float initialContentHeight = 0) {
    load([=, this](Scene& s) {
      SceneObject& canvas = s.create("Canvas");
      auto screen = [&](const char* name) { return &s.create(name, &canvas); };
      SceneObject* menuBackground = screen("MenuBackground");
      SceneObject* gameBackground = screen("GameBackground");
      SceneObject* menu = screen("Menu");
      SceneObject* start = &s.create("Startbutton", menu);
      SceneObject* sound = &s.create("SoundBtn", menu);
      s.create("Off", sound);
      s.create("On", sound);
      game = screen("Game");
      stage = screen("Stage");

      SceneObject& scroll = s.create("ScrollRect", stage.get());
      scroll.addComponent<RectSize>(Vec2{1000, kViewHeight});
      scroll.addComponent<ClipRect>(1000.0f, kViewHeight);
      view = &scroll.addComponent<ScrollView>();
      scroll.addComponent<DynamicScrollRect>();
      content = &s.create("Content", &scroll);
      content->addComponent<RectSize>(Vec2{1000, initialContentHeight});
      auto& grid = content->addComponent<GridLayout>();
      grid.cellSize = {kCell, kCell};
      grid.spacing = {26, 26};
      grid.paddingTop = int(kInset);
      grid.itemsPerRow = 5;
      view->content = *content;

      // The controller only has to take the level number here; it never starts.
      SceneObject& controllerHolder = s.create("Controller");
      controllerHolder.setActive(false);
      controller = &controllerHolder.addComponent<GameManager>();

      auto& ui = s.create("UIManager").addComponent<UIManager>();
      ui.MenuBackground = menuBackground;
      ui.GameBackground = gameBackground;
      ui.Menu = menu;
      ui.Stage = stage;
      ui.Game = game;
      ui.Startbutton = start;
      ui.SoundBtn = sound;

      levels = &stage->addComponent<LevelManager>();
      levels->scrollRect = scroll;
      levels->levelbtnTemplate = makeLevelButtonTemplate(s);
      levels->uiManager = ui;
    });
    frames(1);
  }

  // The stage becomes active (as the start control does), then the frame ends.
  void showStage() {
    stage->setActive(false);
    stage->setActive(true);
    frames(1);
  }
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
