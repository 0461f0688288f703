// The level-select grid: 100 level buttons, rebuilt from the "Completed" progress each time
// the stage is shown; levels past the next unfinished one are locked.
#pragma once
#include "game/ui_manager.h"
#include "platform/scene/component.h"

namespace trigon {

class LevelManager : public ComponentOf<LevelManager> {
 public:
  TRIGON_COMPONENT(LevelManager)
  static constexpr int kLevelCount = 100;
  static constexpr int kButtonsPerRow = 5;

  int CompletedLevel = 0;
  ObjectRef scrollRect;  // carries the ScrollView and its DynamicScrollRect
  ObjectRef levelbtnTemplate;
  Ref<UIManager> uiManager;

  // The stage became active.
  void onEnable() override { SetLevels(); }
  void SetLevels();
  void PopulateButtons();
};

}  // namespace trigon
