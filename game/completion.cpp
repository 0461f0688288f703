// Level completion: the timed celebration, the diamond reward and the rate panel.
#include <utility>

#include "analytics/analytics_manager.h"
#include "audio/audio_manager.h"
#include "audio/effect_manager.h"
#include "game/celebration_skip.h"
#include "game/daily_play.h"
#include "game/game_manager.h"
#include "game/kept_level_play.h"
#include "game/screen_framing.h"
#include "interaction/deferred_actions.h"
#include "interaction/haptics.h"
#include "interaction/pick_and_drop.h"
#include "platform/draw/picture.h"
#include "platform/engine/engine.h"
#include "platform/input/camera.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"

namespace trigon {
namespace {
void removeShapes(SceneObject& o) {
  for (auto& c : o.components())
    if (auto* shape = dynamic_cast<Collider*>(c.get())) o.removeComponent(*shape);
}

int plusClamped(int value, int more) {
  return value > std::numeric_limits<int>::max() - more ? std::numeric_limits<int>::max()
                                                        : value + more;
}

constexpr int kDiamondsPerLevel = 4;

}  // namespace

void GameManager::CompletedLevel() {
  if (completed) return;
  AudioManager::PlaySound(Sounds::blockexplode);
  if (!playingExtra()) AnalyticsManager::LogHintUsage(currentlevel, UsedHint);
  HintBtn->object().setActive(false);
  // On the controller itself, so that cancelling its routines cancels this too.
  invokeLater(0.7f, [this] { startRoutine(SetCompletedActions()); });
  completed = true;
  showUndoState();
  panelIn_ = false;
  filledAt_ = engine().time();
  // A frame when the line that offers the skip comes, whatever else moves or not.
  invokeLater(float(CelebrationSkip::kPromptAfter), [] {});
  // A win is felt as three pulses.
  for (float at : {0.0f, 0.15f, 0.3f})
    invokeLater(at, [this] { playHaptic(engine(), Haptic::WinPulse); });
  ++celebrationRun_;
  storeWin();
}

double GameManager::celebrationSeconds() const {
  return engine().time() - filledAt_;
}

void GameManager::storeWin() {
  // A filled board is a won level whatever the player presses next or however the app ends:
  // progress, reward and the end of the kept board are stored in one batch now, so that no end
  // between them can pay twice or lose the win, and the celebration only shows them.
  PreferenceStore& prefs = engine().prefs();
  // The counter starts from what is stored, whatever an earlier celebration left on it.
  showDiamonds(prefs.getInt("DiamonEarned"));
  firstWin_ = false;
  PreferenceBatch win;
  if (const KeptLevelPlay* k = kept.get()) k->addCleared(win);
  if (playingExtra()) {
    // No diamonds and no progress for a level outside the hundred; a daily marks its day.
    if (const DailyPlay* d = daily.get()) d->addSolved(win, prefs);
    if (!win.empty()) prefs.apply(win);
    return;
  }
  // Applied by the store to what it holds: another copy of the game may have gone further, and
  // then this win pays nothing.
  PreferenceChange reward = addChange("DiamonEarned", kDiamondsPerLevel);
  reward.onlyBelowKey = "Completed";
  reward.onlyBelow = currentlevel;
  win.insert(win.begin(), std::move(reward));
  win.push_back(raiseChange("Completed", currentlevel));
  const ChangeOutcome paid = prefs.apply(win).outcomes.front();
  firstWin_ = paid.applied;
  if (firstWin_) showDiamonds(paid.before);
}

void GameManager::cancelCompletion() {
  // The diamonds still to launch never fly and those in the air go: the counter shows what is
  // stored, and nothing of this celebration is left on it.
  ++celebrationRun_;
  for (ObjectRef& d : flyingDiamonds_)
    if (SceneObject* o = d.get()) o->destroy();
  flyingDiamonds_.clear();
  showDiamonds(engine().prefs().getInt("DiamonEarned"));
  firstWin_ = diamondsLaunched_ = false;
  panelIn_ = false;
  stopAllRoutines();
  if (panelSlide_) engine().tweens().cancel(std::exchange(panelSlide_, 0));
  EffectManager::StopEffect(EffectType::Confetti);
  restCompletePanels();
}

Routine GameManager::SetCompletedActions() {
  // Step 0: freeze the board, store progress, schedule the reward.
  EffectManager::PlayEffect(EffectType::electric);
  AudioManager::PlaySound(Sounds::electric);
  for (SceneObject* tile : gridTilesBG->children())
    for (SceneObject* cell : tile->children()) removeShapes(*cell);
  for (SceneObject* cell : gridBackground->children()) removeShapes(*cell);
  if (firstWin_) {
    Ref<GameManager> self(this);
    const int run = celebrationRun_;
    for (float delay : {0.5f, 1.5f, 2.0f, 2.5f})
      Utils::Invoke(delay, [self, run] {
        if (self && self->celebrationRun_ == run) self->SpawnDiamond();
      });
    diamondsLaunched_ = true;
  }
  co_await waitSeconds(3.0f);

  // Step 1: the board breaks away.
  AudioManager::PlaySound(Sounds::Glassbreak);
  EffectManager::PlayEffect(EffectType::Glassbreak);
  for (SceneObject* tile : gridTilesBG->children()) tile->destroy();
  for (SceneObject* cell : gridBackground->children()) cell->destroy();
  co_await waitSeconds(1.0f);

  // Step 2: celebration and the level-complete panel.
  panelIn_ = true;
  EffectManager::PlayEffect(EffectType::Confetti);
  showDailyPanel();
  panelSlide_ = tweens::moveLocalX(completePanel(), 0, 0.7f).setEaseInBack().id();
  AudioManager::PlaySound(Sounds::fireworks);
}

void GameManager::SkipCelebration() {
  if (!celebrating()) return;
  panelIn_ = true;
  // The rest of the show does not run: not its steps, nor the diamonds still to launch or
  // landing. What they would show is stored already.
  stopAllRoutines();
  ++celebrationRun_;
  for (ObjectRef& d : flyingDiamonds_)
    if (SceneObject* o = d.get()) o->destroy();
  flyingDiamonds_.clear();
  showDiamonds(engine().prefs().getInt("DiamonEarned"));
  diamondsLaunched_ = true;
  if (PickAndDrop* handler = PickAndDrop::Instance.get()) handler->Picked = ObjectRef();
  // The board as the celebration leaves it: gone.
  for (SceneObject* tile : gridTilesBG->children()) {
    for (SceneObject* cell : tile->children()) removeShapes(*cell);
    tile->destroy();
  }
  for (SceneObject* cell : gridBackground->children()) {
    removeShapes(*cell);
    cell->destroy();
  }
  EffectManager::PlayEffect(EffectType::Confetti);
  if (panelSlide_) engine().tweens().cancel(std::exchange(panelSlide_, 0));
  showDailyPanel();
  SceneObject& panel = completePanel();
  const Vec3 at = panel.localPosition();
  panel.setLocalPosition({0, at.y, at.z});
  AudioManager::PlaySound(Sounds::fireworks);
}

void GameManager::SpawnDiamond() {
  // The width of the portrait layout in reference pixels, not of the window: on a wide window
  // the layout stands centred and the diamonds must still rise from above its board.
  const int w = int(Camera::kCanvasWidth);
  const float rx = engine().random().range(-10.75f, 10.75f);
  const float ry = engine().random().range(-5.25f, 5.25f);
  SceneObject& counter = *diamondUICounterPos;
  SceneObject& diamond = scene().instantiate(*diamondUITemplate, &counter);
  diamond.setLocalRotation(0);
  diamond.setLocalPosition({rx + float(w / 2), ry - 335.0f, 0});
  // The board is framed to the screen: the diamonds rise from the middle of its top edge.
  if (const ScreenFraming* f = framing.get(); f && f->framing()) {
    const ScreenBox& board = f->framing()->board;
    const Vec2 top = engine().camera().screenToCanvas({board.centre().x, board.top});
    diamond.setPosition({top.x + rx, top.y + ry, 0});
  }
  ObjectRef counterRef(counter), diamondRef(diamond);
  std::erase_if(flyingDiamonds_, [](const ObjectRef& d) { return !d; });
  flyingDiamonds_.push_back(diamondRef);
  Ref<GameManager> self(this);
  const int run = celebrationRun_;
  tweens::move(diamond, counter.position(), 0.7f)
      .setOnComplete([self, counterRef, diamondRef, run] {
        if (!self || self->celebrationRun_ != run) {
          // A diamond of a celebration that was cut short counts nothing, and goes.
          if (SceneObject* d = diamondRef.get()) d->destroy();
          return;
        }
        SceneObject& c = *counterRef;
        // Stored when the board was filled; the counter counts up as each diamond lands.
        if (self) self->showDiamonds(plusClamped(self->diamondsShown_, 1));
        // It comes back to its resting scale: 1, or the scale of the bars beside a landscape board.
        const ScreenFraming* framing = self->framing.get();
        const float rest = framing && framing->framing() ? framing->framing()->barsScale : 1.0f;
        tweens::scale(c, c.localScale() * 1.1f, 0.3f)
            .setLoopPingPong(1)
            .setOnComplete([counterRef, rest] {
              if (SceneObject* o = counterRef.get()) o->setLocalScale({rest, rest, 1});
            });
        if (SceneObject* d = diamondRef.get()) d->destroy();
      });
}

void GameManager::showDiamonds(int count) {
  diamondsShown_ = count;
  if (auto* label = diamondUICounterPos->getComponentInChildren<TextLabel>(true))
    label->text = std::to_string(count);
}

SceneObject& GameManager::completePanel() {
  if (DailyPlay* d = daily.get())
    if (SceneObject* p = d->panelInPlay()) return *p;
  return *CompletedPanel;
}

void GameManager::restCompletePanels() {
  CompletedPanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
  if (SceneObject* p = daily ? daily->Panel.panel.get() : nullptr)
    p->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
}

void GameManager::showDailyPanel() {
  if (DailyPlay* d = daily.get()) d->showPanel();
}

void GameManager::RatingClick(int val) {
  if (val != 0 && !storeUrl.empty()) {
    engine().prefs().setInt("Rate", 1);
    RatePanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
    if (storeUrl.rfind("https://", 0) == 0)
      engine().openUrl(storeUrl);
    else
      log::error("the store address is not an https address; it was not opened");
    return;
  }
  RatePanel->setLocalPosition({CompletedPanelPos.x, CompletedPanelPos.y, 0});
}

}  // namespace trigon
