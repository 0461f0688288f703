// The level-select grid: 100 level buttons, rebuilt from the "Completed" progress each time
// the stage is shown; levels past the next unfinished one are locked, completed ones carry a
// tick, the next one to play a ring, and the grid opens scrolled to that next one.
#pragma once
#include "levelselect/level_opener.h"
#include "platform/facilities/uses.h"

namespace trigon {
class PreferenceStore;
class TextLabel;
}  // namespace trigon

namespace trigon {

class LevelManager : public ComponentOf<LevelManager> {
 public:
  TRIGON_COMPONENT(LevelManager)
  using Facilities = Uses<PreferenceStore>;
  static constexpr int kLevelCount = 100;
  static constexpr int kButtonsPerRow = 5;

  int CompletedLevel = 0;
  ObjectRef scrollRect;  // carries the ScrollView and its DynamicScrollRect
  ObjectRef levelbtnTemplate;
  Ref<LevelOpener> uiManager;  // the screen switcher
  // Shows how far the player has come ("37 / 100"); optional.
  Ref<TextLabel> CountText;

  // The stage became active.
  void onEnable() override { SetLevels(); }
  void SetLevels();
  void PopulateButtons();
  // The level whose button is ringed: one past the highest completed, or none (0) once every
  // level is completed.
  int NextLevel() const;
  // Scrolls the grid so that the ringed button (or the last one) stands in the middle of the
  // view, as far as the content's ends allow.
  void ScrollToNext();
};

}  // namespace trigon
