// The daily puzzle on the game screen: opening the puzzle of a day, marking its day solved when
// it is won, and its own complete panel, shown instead of the level-complete one.
#pragma once
#include <array>
#include <functional>

#include "game/extra_level.h"
#include "game/level_in_play.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"
#include "platform/store/preference_change.h"

namespace trigon {

class PreferenceStore;
class TextLabel;

class DailyPlay : public ComponentOf<DailyPlay> {
 public:
  TRIGON_COMPONENT(DailyPlay)
  using Facilities = Uses<PreferenceStore, Calendar>;
  Ref<LevelInPlay> level;  // tells whether a daily is in play, and which
  // Opens a level outside the hundred on the game screen (the game controller's).
  std::function<void(ExtraLevel)> play;

  // The daily's complete panel.
  struct PanelParts {
    ObjectRef panel;
    Ref<TextLabel> date;
    Ref<TextLabel> streak;
    struct Day {
      ObjectRef mark;  // a circle, green with a tick when that day's puzzle was solved
      Ref<TextLabel> letter;
    };
    std::array<Day, 7> days;  // the week up to the puzzle's day, oldest first
    Color solvedColour, missedColour;
  } Panel;

  // Today's daily puzzle; false (after one log line) when it cannot be made.
  bool PlayDaily();
  bool PlayDaily(const CalendarDate& date);

  // The panel that ends the daily in play; nullptr when no daily is in play (or the scene
  // has no panel for it).
  SceneObject* panelInPlay() const;
  // Fills the panel from what is stored for the daily in play.
  void showPanel();
  // The daily in play was won: the changes that mark its day solved, added to the win's batch.
  void addSolved(PreferenceBatch& batch, const PreferenceStore& prefs) const;
};

}  // namespace trigon
