// Screen switching and the menu's sound button.
#include "game/ui_manager.h"

#include <charconv>

#include "analytics/analytics_manager.h"
#include "audio/audio_manager.h"
#include "game/daily_play.h"
#include "game/daily_puzzle.h"
#include "game/difficulty_marks.h"
#include "game/game_manager.h"
#include "game/settings_sheet.h"
#include "game/sound_setting.h"
#include "interaction/deferred_actions.h"
#include "levelselect/level_manager.h"
#include "platform/draw/picture.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

// Every screen with the background it stands on, in the order of Screen.
struct ScreenParts {
  ObjectRef UIManager::*screen;
  ObjectRef UIManager::*background;
};
constexpr ScreenParts kScreens[] = {
    {&UIManager::Menu, &UIManager::MenuBackground},
    {&UIManager::Stage, &UIManager::MenuBackground},
    {&UIManager::Game, &UIManager::GameBackground},
};

}  // namespace

void UIManager::showScreen(Screen screen) {
  const ScreenParts& shown = kScreens[int(screen)];
  // Hidden first, so that nothing of the screen left behind is drawn over the one shown.
  for (const ScreenParts& parts : kScreens)
    for (ObjectRef UIManager::*part : {parts.screen, parts.background})
      if (part != shown.screen && part != shown.background) (this->*part)->setActive(false);
  (this->*shown.background)->setActive(true);
  (this->*shown.screen)->setActive(true);
}

void UIManager::start() {
  SetSoundVisual(use<PreferenceStore>().getInt("Sound"));
  SceneObject& start = *Startbutton;
  // The pulse goes on for as long as the menu shows; it needs no more than the ambient rate.
  tweens::scale(start, start.localScale() * 1.1f, 0.5f).setLoopPingPong().setAmbient();
}

void UIManager::GotoMenu() {
  PlayClick();
  showScreen(Screen::Menu);
  refreshMenuControls();
}

void UIManager::refreshMenuControls() {
  // Once a level is completed, the way back into it is the menu's first and biggest control,
  // saying where it leads; Play moves beside the daily puzzle.
  const int level = ContinueLevel();
  SceneObject* next = ContinueButton.get();
  const bool resume = next && level > 0;
  if (next) {
    next->setActive(resume);
    if (auto* caption = next->getComponentInChildren<TextLabel>(true))
      caption->text = "Continue · Level " + std::to_string(level);
  }
  if (SceneObject* play = Startbutton.get()) {
    const Vec2 at = resume ? kPlayBesideDaily : kPlayFirst;
    const Vec3 was = play->localPosition();
    if (was.x != at.x || was.y != at.y) {
      play->setLocalPosition({at.x, at.y, was.z});
      const float s = resume ? kPlayBesideDailyScale : 1.0f;
      play->setLocalScale({s, s, 1});
    }
  }
  // The daily control stands beside Play, or alone in the middle before there is Continue.
  if (SceneObject* daily = DailyButton.get()) {
    const Vec3 at = daily->localPosition();
    const float x = resume ? -kPlayBesideDaily.x : 0.0f;
    daily->setLocalPosition({x, at.y, at.z});
    if (TextLabel* status = DailyStatus.get()) {
      status->text = dailyMarksText() + DailyStatusText();
      SceneObject& line = status->object();
      line.setLocalPosition({x, line.localPosition().y, 0});
    }
  }
}

std::string UIManager::dailyMarksText() {
  const CalendarDate today = use<Calendar>().today();
  if (!(marksDate_ == today)) {
    marks_ = dailyMarks(today);
    marksDate_ = today;
  }
  return marks_ < 0 ? "" : difficultyMarksText(marks_) + "  ";
}

std::string UIManager::DailyStatusText() const {
  const PreferenceStore& prefs = use<PreferenceStore>();
  const CalendarDate today = use<Calendar>().today();
  const int streak = dailyStreak(prefs, today);
  const std::string days = std::to_string(streak) + (streak == 1 ? " day" : " days");
  if (dailySolvedOn(prefs, today)) return "Solved today - streak " + days;
  if (streak > 0) return "Streak " + days + " - keep it going";
  return "A new puzzle every day";
}

void UIManager::PlayDaily() {
  PlayClick();
  ShowGame();
  if (!daily->PlayDaily()) GotoMenu();
}

void UIManager::PlayGame() {
  AnalyticsManager::InstallLog();
  PlayClick();
  showScreen(Screen::Stage);
}

void UIManager::ShowGame() {
  showScreen(Screen::Game);
}

int UIManager::DifficultyMarks(int level) {
  // Measured on first ask: the stage asks only for its open levels, a new player's few.
  if (level < 1 || level > LevelManager::kLevelCount) return -1;
  if (levelMarks_.empty()) levelMarks_.assign(LevelManager::kLevelCount, kNotMeasured);
  int& marks = levelMarks_[std::size_t(level - 1)];
  if (marks == kNotMeasured) marks = levelMarks(level);
  return marks;
}

void UIManager::SelectLevel(int t) {
  ShowGame();
  GameManager::Instance->PlayLevel(t);
}

void UIManager::SelectLevel(SceneObject& t) {
  if (t.child(1).shown()) {  // the lock picture: a locked level does not open
    answerLockedLevel(t);
    return;
  }
  int level = 0;
  const std::string& name = t.name();
  auto r = std::from_chars(name.data(), name.data() + name.size(), level);
  if (r.ec != std::errc() || r.ptr != name.data() + name.size())
    throw Error("level button \"" + name + "\" is not named by a level number");
  PlayClick();
  SelectLevel(level);
}

void UIManager::answerLockedLevel(SceneObject& button) {
  // Silent, like every press on a lock; the answer is seen.
  SceneObject& lock = button.child(1);
  const Vec3 rest = lock.localPosition();
  lock.setLocalPosition({0, rest.y, rest.z});
  tweens::moveLocalX(lock, 14, 0.05f).setLoopPingPong(3).setOnComplete([l = ObjectRef(lock)] {
    if (SceneObject* o = l.get()) o->setLocalPosition({0, o->localPosition().y, 0});
  });
  TextLabel* note = LockNote.get();
  int level = 0;
  const std::string& name = button.name();
  auto r = std::from_chars(name.data(), name.data() + name.size(), level);
  if (!note || r.ec != std::errc() || level < 2) return;
  note->text =
      "Finish level " + std::to_string(level - 1) + " to open level " + std::to_string(level);
  note->object().setActive(true);
  const int shownNote = ++lockNotes_;
  Utils::Invoke(2.5f, [self = Ref<UIManager>(this), shownNote] {
    if (self && self->lockNotes_ == shownNote)
      if (TextLabel* n = self->LockNote.get()) n->object().setActive(false);
  });
}

void UIManager::SoundToogle() {
  PlayClick();
  SetSoundVisual(AudioManager::SoundToogle());
}

void UIManager::SetSoundVisual(int On) {
  showSoundSetting(*SoundBtn, On);
}

int UIManager::ContinueLevel() const {
  const int completed = use<PreferenceStore>().getInt("Completed");
  if (completed < 1) return 0;
  const GameManager* gm = GameManager::Instance.get();
  const int last = gm ? int(gm->maxlevel) : 100;
  return completed >= last ? last : completed + 1;
}

void UIManager::Continue() {
  const int level = ContinueLevel();
  if (level < 1) return;
  PlayClick();
  SelectLevel(level);
}

bool UIManager::Back() {
  if (SettingsSheet* sheet = Settings.get(); sheet && sheet->isOpen()) {
    sheet->Close();
    return true;
  }
  GameManager* gm = GameManager::Instance.get();
  if (Game->activeSelf() && gm) {
    if (gm->playingExtra())
      gm->GotoMenu();
    else
      gm->GotoSelection();
    return true;
  }
  if (Stage->activeSelf()) {
    GotoMenu();
    return true;
  }
  return false;
}

int UIManager::BackSteps() const {
  const SettingsSheet* sheet = Settings.get();
  const int open = sheet && sheet->isOpen() ? 1 : 0;
  if (Game->activeSelf()) {
    const GameManager* gm = GameManager::Instance.get();
    return open + (gm && gm->playingExtra() ? 1 : 2);
  }
  return open + (Stage->activeSelf() ? 1 : 0);
}

void UIManager::PlayClick() {
  AudioManager::PlaySound(Sounds::click);
}

}  // namespace trigon
