// The daily puzzle as the game screen plays it, and its own complete panel: the puzzle's date,
// the streak it keeps, and the seven days up to it, each marked solved or not under its day
// letter.
#include "game/daily_play.h"

#include "game/daily_puzzle.h"
#include "platform/draw/picture.h"
#include "platform/log/log.h"
#include "platform/scene/error.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"

namespace trigon {

namespace {

// Monday first; 1970-01-01 was a Thursday.
char dayLetter(int dayNumber) {
  constexpr char kLetters[] = "MTWTFSS";
  return kLetters[((dayNumber + 3) % 7 + 7) % 7];
}

std::string streakText(int days) {
  if (days <= 0) return "Streak: none yet";
  return "Streak: " + std::to_string(days) + (days == 1 ? " day" : " days");
}

}  // namespace

bool DailyPlay::PlayDaily() {
  return PlayDaily(use<Calendar>().today());
}

bool DailyPlay::PlayDaily(const CalendarDate& date) {
  std::optional<ExtraLevel> daily = dailyPuzzle(date);
  if (!daily) {
    log::error("the daily puzzle of " + date.text() + " could not be made");
    return false;
  }
  if (!play) throw MissingError("the daily puzzle has no game screen to open on");
  daily->openedOn = use<Calendar>().today();
  play(std::move(*daily));
  return true;
}

SceneObject* DailyPlay::panelInPlay() const {
  const LevelInPlay* l = level.get();
  return l && l->playingDaily() ? Panel.panel.get() : nullptr;
}

void DailyPlay::addSolved(PreferenceBatch& batch, const PreferenceStore& prefs) const {
  // Only a puzzle opened on its own day counts, however late it is finished.
  const ExtraLevel* extra = level->extraLevel();
  if (extra && extra->kind == ExtraLevel::Kind::Daily && extra->date == extra->openedOn)
    addDailySolved(batch, prefs, extra->date);
}

void DailyPlay::showPanel() {
  const ExtraLevel* extra = level->extraLevel();
  if (!extra || extra->kind != ExtraLevel::Kind::Daily || !Panel.panel) return;
  const PreferenceStore& prefs = use<PreferenceStore>();
  if (Panel.date) Panel.date->text = "Daily puzzle · " + extra->date.text();
  // Counted from the day it was opened: a puzzle of an earlier day shows the run as it stands.
  if (Panel.streak) Panel.streak->text = streakText(dailyStreak(prefs, extra->openedOn));
  const int last = extra->date.dayNumber();
  for (size_t i = 0; i < Panel.days.size(); ++i) {
    const int day = last - int(Panel.days.size() - 1 - i);
    const bool solved = dailySolvedRecently(prefs, CalendarDate::fromDayNumber(day));
    PanelParts::Day& d = Panel.days[i];
    if (d.letter) d.letter->text = std::string(1, dayLetter(day));
    if (SceneObject* mark = d.mark.get()) {
      if (auto* circle = mark->getComponent<Picture>())
        circle->color = solved ? Panel.solvedColour : Panel.missedColour;
      if (!mark->children().empty()) mark->children().front()->setActive(solved);
    }
  }
}

}  // namespace trigon
