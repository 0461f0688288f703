// The screen switcher: menu, stage (level select) and game screen, shown and hidden; the
// menu's sound button and the pulse of the start control.
#pragma once
#include <string>
#include <vector>

#include "levelselect/level_opener.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"
#include "platform/services/calendar_date.h"

namespace trigon {
class TextLabel;
class SettingsSheet;
class DailyPlay;
}  // namespace trigon

namespace trigon {

// The screens; each stands on one of the two backgrounds.
enum class Screen { Menu, Stage, Game };

class UIManager : public ComponentOf<UIManager, LevelOpener> {
 public:
  TRIGON_COMPONENT(UIManager)
  using Facilities = Uses<PreferenceStore, Calendar>;

  ObjectRef MenuBackground;
  ObjectRef GameBackground;
  ObjectRef Menu;
  ObjectRef Stage;
  ObjectRef Game;
  ObjectRef Startbutton;
  // Where the start control stands: first on a fresh menu; beside the daily puzzle, smaller,
  // once Continue leads the menu.
  static constexpr Vec2 kPlayFirst{0, -290};
  static constexpr Vec2 kPlayBesideDaily{-250, -490};
  static constexpr float kPlayBesideDailyScale = 0.8f;
  ObjectRef SoundBtn;
  // The menu's way straight back into play: shown once any level is completed.
  ObjectRef ContinueButton;
  // The daily puzzle's control and the line under it: solved today, and the streak of days.
  ObjectRef DailyButton;
  Ref<TextLabel> DailyStatus;
  // The stage's line that answers a press on a locked level.
  Ref<TextLabel> LockNote;
  // The settings sheet over the menu and the game screen.
  Ref<SettingsSheet> Settings;
  // Opens the daily puzzle that the menu's daily control offers.
  Ref<DailyPlay> daily;

  void awake() override { GotoMenu(); }
  void start() override;

  void GotoMenu();
  void PlayGame();
  void SelectLevel(int t);
  void SelectLevel(SceneObject& t) override;
  // Worked out for every level the first time the stage asks, then kept.
  int DifficultyMarks(int level) override;
  void SoundToogle();
  // `On` is the stored "Sound" value, which says whether sound is muted (see showSoundSetting).
  void SetSoundVisual(int On);
  void PlayClick();
  // Opens the highest open level on the game screen (the level after the highest completed,
  // or the last level once all are done). Does nothing before any level is completed.
  void Continue();
  // The level Continue opens, or 0 while no level is completed.
  int ContinueLevel() const;
  // Opens today's daily puzzle on the game screen.
  void PlayDaily();
  // What the daily control's line says today.
  std::string DailyStatusText() const;

  // The game screen, with no level loaded by this call.
  void ShowGame();
  // Shows `screen` and its background and hides every other screen and background.
  void showScreen(Screen screen);

  // One screen back, as the browser's Back and the window's Escape go: an open sheet closes;
  // the game screen goes to the stage (a daily or shared level, which the stage does not
  // list, to the menu); the stage goes to the menu. False on the menu: Back leaves the game.
  bool Back();
  // How many steps of Back lead from the screen on show to the menu.
  int BackSteps() const;

 private:
  void refreshMenuControls();
  // How hard today's puzzle is, as marks before the daily line; made once a date.
  std::string dailyMarksText();

  CalendarDate marksDate_{};
  int marks_ = -1;
  static constexpr int kNotMeasured = -2;
  std::vector<int> levelMarks_;  // by level - 1; kNotMeasured until asked
  // A locked level was pressed: its lock shakes, and the note says which level opens it.
  void answerLockedLevel(SceneObject& button);
  int lockNotes_ = 0;  // counts notes: only the latest one hides itself
};

}  // namespace trigon
