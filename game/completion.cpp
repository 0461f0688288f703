// Level completion: the win of a filled board stored at once, the celebration handed the
// reward, the panels that end a level, and the rate panel.
#include <utility>

#include "analytics/analytics_manager.h"
#include "audio/audio_manager.h"
#include "audio/effect_manager.h"
#include "game/celebration.h"
#include "game/daily_play.h"
#include "game/game_manager.h"
#include "game/kept_level_play.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"

namespace trigon {
namespace {

constexpr int kDiamondsPerLevel = 4;

}  // namespace

void GameManager::CompletedLevel() {
  if (completed) return;
  AudioManager::PlaySound(Sounds::blockexplode);
  if (!playingExtra()) AnalyticsManager::LogHintUsage(currentlevel, UsedHint);
  HintBtn->object().setActive(false);
  completed = true;
  showUndoState();
  const StoredWin win = storeWin();
  if (Celebration* c = celebration.get()) c->begin(win.paysDiamonds, win.counterFrom);
}

GameManager::StoredWin GameManager::storeWin() {
  // A filled board is a won level whatever the player presses next or however the app ends:
  // progress, reward and the end of the kept board are stored in one batch now, so that no end
  // between them can pay twice or lose the win, and the celebration only shows them.
  PreferenceStore& prefs = use<PreferenceStore>();
  StoredWin out{false, prefs.getInt("DiamonEarned")};
  PreferenceBatch win;
  if (const KeptLevelPlay* k = kept.get()) k->addCleared(win);
  if (playingExtra()) {
    // No diamonds and no progress for a level outside the hundred; a daily marks its day.
    if (const DailyPlay* d = daily.get()) d->addSolved(win, prefs);
    if (!win.empty()) prefs.apply(win);
    return out;
  }
  // Applied by the store to what it holds: another copy of the game may have gone further, and
  // then this win pays nothing.
  PreferenceChange reward = addChange("DiamonEarned", kDiamondsPerLevel);
  reward.onlyBelowKey = "Completed";
  reward.onlyBelow = currentlevel;
  win.insert(win.begin(), std::move(reward));
  win.push_back(raiseChange("Completed", currentlevel));
  const ChangeOutcome paid = prefs.apply(win).outcomes.front();
  if (paid.applied) out = {true, paid.before};
  return out;
}

void GameManager::cancelCompletion() {
  if (Celebration* c = celebration.get()) c->cancel();
  restCompletePanels();
}

SceneObject& GameManager::completePanel() {
  if (DailyPlay* d = daily.get())
    if (SceneObject* p = d->panelInPlay()) return *p;
  return *CompletedPanel;
}

SceneObject& GameManager::showCompletePanel() {
  if (DailyPlay* d = daily.get()) d->showPanel();
  return completePanel();
}

void GameManager::restCompletePanels() {
  CompletedPanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
  if (SceneObject* p = daily ? daily->Panel.panel.get() : nullptr)
    p->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
}

void GameManager::RatingClick(int val) {
  if (val != 0 && !storeUrl.empty()) {
    use<PreferenceStore>().setInt("Rate", 1);
    RatePanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
    if (storeUrl.rfind("https://", 0) == 0)
      use<DeviceLinks>().openUrl(storeUrl);
    else
      log::error("the store address is not an https address; it was not opened");
    return;
  }
  RatePanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
}

}  // namespace trigon
