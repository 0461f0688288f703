// The daily's own complete panel: the puzzle's date, the streak it keeps, and the seven days up to
// it, each marked solved or not under its day letter.
#include "game/daily_puzzle.h"
#include "game/game_manager.h"
#include "platform/draw/picture.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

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

SceneObject& GameManager::completePanel() {
  const ExtraLevel* extra = extraLevel();
  const bool daily = extra && extra->kind == ExtraLevel::Kind::Daily && Daily.panel;
  return daily ? *Daily.panel : *CompletedPanel;
}

void GameManager::restCompletePanels() {
  CompletedPanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
  if (SceneObject* p = Daily.panel.get())
    p->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
}

void GameManager::showDailyPanel() {
  const ExtraLevel* extra = extraLevel();
  if (!extra || extra->kind != ExtraLevel::Kind::Daily || !Daily.panel) return;
  const PreferenceStore& prefs = engine().prefs();
  if (Daily.date) Daily.date->text = "Daily puzzle · " + extra->date.text();
  // Counted from the day it was opened: a puzzle of an earlier day shows the run as it stands.
  if (Daily.streak) Daily.streak->text = streakText(dailyStreak(prefs, extra->openedOn));
  const int last = extra->date.dayNumber();
  for (size_t i = 0; i < Daily.days.size(); ++i) {
    const int day = last - int(Daily.days.size() - 1 - i);
    const bool solved = dailySolvedRecently(prefs, CalendarDate::fromDayNumber(day));
    DailyPanelParts::Day& d = Daily.days[i];
    if (d.letter) d.letter->text = std::string(1, dayLetter(day));
    if (SceneObject* mark = d.mark.get()) {
      if (auto* circle = mark->getComponent<Picture>())
        circle->color = solved ? Daily.solvedColour : Daily.missedColour;
      if (!mark->children().empty()) mark->children().front()->setActive(solved);
    }
  }
}

}  // namespace trigon
