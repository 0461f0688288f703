// The timed show of a filled board, its flying diamonds, and the skip to its end.
#include "game/celebration.h"

#include <limits>
#include <utility>

#include "audio/audio_manager.h"
#include "audio/effect_manager.h"
#include "game/screen_framing.h"
#include "interaction/deferred_actions.h"
#include "interaction/haptics.h"
#include "interaction/pick_and_drop.h"
#include "platform/draw/picture.h"
#include "platform/input/camera.h"
#include "platform/physics/collider.h"
#include "platform/random/random.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"

namespace trigon {
namespace {

void removeShapes(SceneObject& o) {
  for (auto& c : o.components())
    if (auto* shape = c->as<Collider>()) o.removeComponent(*shape);
}

int plusClamped(int value, int more) {
  return value > std::numeric_limits<int>::max() - more ? std::numeric_limits<int>::max()
                                                        : value + more;
}

}  // namespace

void Celebration::start() {
  // The game screen is still hidden here when the scene opens on the menu or the stage.
  if (auto* label = diamondUICounterPos->getComponentInChildren<TextLabel>(true))
    label->text = std::to_string(use<PreferenceStore>().getInt("DiamonEarned"));
}

void Celebration::begin(bool paysDiamonds, int counterFrom) {
  // On the celebration itself, so that cancelling its routines cancels this too.
  invokeLater(0.7f, [this] { startRoutine(show()); });
  panelIn_ = false;
  filledAt_ = use<FrameClock>().time();
  // A frame when the line that offers the skip comes, whatever else moves or not.
  invokeLater(float(kPromptAfter), [] {});
  // A win is felt as three pulses.
  for (float at : {0.0f, 0.15f, 0.3f})
    invokeLater(at,
                [this] { playHaptic(use<PreferenceStore>(), use<Vibration>(), Haptic::WinPulse); });
  ++run_;
  // The counter starts from what is stored, whatever an earlier show left on it.
  showDiamonds(counterFrom);
  firstWin_ = paysDiamonds;
}

bool Celebration::celebrating() const {
  const LevelInPlay* l = level.get();
  return l && l->finished() && !panelIn_;
}

double Celebration::seconds() const {
  return use<FrameClock>().time() - filledAt_;
}

void Celebration::dropDiamonds() {
  ++run_;
  for (ObjectRef& d : flyingDiamonds_)
    if (SceneObject* o = d.get()) o->destroy();
  flyingDiamonds_.clear();
  showDiamonds(use<PreferenceStore>().getInt("DiamonEarned"));
}

void Celebration::cancel() {
  dropDiamonds();
  firstWin_ = diamondsLaunched_ = false;
  panelIn_ = false;
  stopAllRoutines();
  if (panelSlide_) use<tween::Runner>().cancel(std::exchange(panelSlide_, 0));
  EffectManager::StopEffect(EffectType::Confetti);
}

Routine Celebration::show() {
  // Step 0: freeze the board, and send the reward on its way.
  EffectManager::PlayEffect(EffectType::electric);
  AudioManager::PlaySound(Sounds::electric);
  for (SceneObject* tile : level->placedTiles().children())
    for (SceneObject* cell : tile->children()) removeShapes(*cell);
  for (SceneObject* cell : level->boardCells().children()) removeShapes(*cell);
  if (firstWin_) {
    Ref<Celebration> self(this);
    const int run = run_;
    for (float delay : {0.5f, 1.5f, 2.0f, 2.5f})
      Utils::Invoke(delay, [self, run] {
        if (self && self->run_ == run) self->spawnDiamond();
      });
    diamondsLaunched_ = true;
  }
  co_await waitSeconds(3.0f);

  // Step 1: the board breaks away.
  AudioManager::PlaySound(Sounds::Glassbreak);
  EffectManager::PlayEffect(EffectType::Glassbreak);
  for (SceneObject* tile : level->placedTiles().children()) tile->destroy();
  for (SceneObject* cell : level->boardCells().children()) cell->destroy();
  co_await waitSeconds(1.0f);

  // Step 2: confetti and the panel that ends the level.
  panelIn_ = true;
  EffectManager::PlayEffect(EffectType::Confetti);
  panelSlide_ = tweens::moveLocalX(endPanel(), 0, 0.7f).setEaseInBack().id();
  AudioManager::PlaySound(Sounds::fireworks);
}

void Celebration::skip() {
  if (!celebrating()) return;
  panelIn_ = true;
  // The rest of the show does not run: not its steps, nor the diamonds still to launch or
  // landing. What they would show is stored already.
  stopAllRoutines();
  dropDiamonds();
  diamondsLaunched_ = true;
  if (PickAndDrop* h = handler.get()) h->Picked = ObjectRef();
  // The board as the show leaves it: gone.
  LevelInPlay& l = *level;
  for (SceneObject* tile : l.placedTiles().children()) {
    for (SceneObject* cell : tile->children()) removeShapes(*cell);
    tile->destroy();
  }
  for (SceneObject* cell : l.boardCells().children()) {
    removeShapes(*cell);
    cell->destroy();
  }
  EffectManager::PlayEffect(EffectType::Confetti);
  if (panelSlide_) use<tween::Runner>().cancel(std::exchange(panelSlide_, 0));
  SceneObject& panel = endPanel();
  const Vec3 at = panel.localPosition();
  panel.setLocalPosition({0, at.y, at.z});
  AudioManager::PlaySound(Sounds::fireworks);
}

void Celebration::spawnDiamond() {
  // The width of the portrait layout in reference pixels, not of the window: on a wide window
  // the layout stands centred and the diamonds must still rise from above its board.
  const int w = int(Camera::kCanvasWidth);
  const float rx = use<Random>().range(-10.75f, 10.75f);
  const float ry = use<Random>().range(-5.25f, 5.25f);
  SceneObject& counter = *diamondUICounterPos;
  SceneObject& diamond = scene().instantiate(*diamondUITemplate, &counter);
  diamond.setLocalRotation(0);
  diamond.setLocalPosition({rx + float(w / 2), ry - 335.0f, 0});
  // The board is framed to the screen: the diamonds rise from the middle of its top edge.
  if (const ScreenFraming* f = framing.get(); f && f->framing()) {
    const ScreenBox& board = f->framing()->board;
    const Vec2 top = use<Camera>().screenToCanvas({board.centre().x, board.top});
    diamond.setPosition({top.x + rx, top.y + ry, 0});
  }
  ObjectRef counterRef(counter), diamondRef(diamond);
  std::erase_if(flyingDiamonds_, [](const ObjectRef& d) { return !d; });
  flyingDiamonds_.push_back(diamondRef);
  Ref<Celebration> self(this);
  const int run = run_;
  tweens::move(diamond, counter.position(), 0.7f)
      .setOnComplete([self, counterRef, diamondRef, run] {
        if (!self || self->run_ != run) {
          // A diamond of a show that was cut short counts nothing, and goes.
          if (SceneObject* d = diamondRef.get()) d->destroy();
          return;
        }
        SceneObject& c = *counterRef;
        // Stored when the board was filled; the counter counts up as each diamond lands.
        self->showDiamonds(plusClamped(self->diamondsShown_, 1));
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

void Celebration::showDiamonds(int count) {
  diamondsShown_ = count;
  if (auto* label = diamondUICounterPos->getComponentInChildren<TextLabel>(true))
    label->text = std::to_string(count);
}

}  // namespace trigon
