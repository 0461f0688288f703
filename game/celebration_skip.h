// A tap anywhere but on a control, while a filled board is being celebrated, skips to the
// level-complete panel; from half a second into the celebration a line says so.
#pragma once
#include "game/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_system.h"

namespace trigon {

class CelebrationSkip : public ComponentOf<CelebrationSkip> {
 public:
  TRIGON_COMPONENT(CelebrationSkip)
  Ref<GameManager> game;  // the controller whose celebration a tap skips

  static constexpr double kPromptAfter = 0.5;
  // The "Tap to continue" line, shown while a tap would skip.
  ObjectRef prompt;

  void update() override {
    Engine& e = engine();
    GameManager* gm = game.get();
    if (SceneObject* p = prompt.get()) {
      const bool show = gm && gm->celebrating() && gm->celebrationSeconds() >= kPromptAfter;
      if (p->activeSelf() != show) p->setActive(show);
    }
    if (!e.pointer().wentDown()) return;
    if (!gm || !gm->celebrating()) return;
    // The controls keep their own meaning (home, sound, restart).
    if (UiSystem* ui = UiSystem::of(e);
        ui && ui->takesPointer(e.camera().screenToCanvas(e.pointer().position())))
      return;
    gm->SkipCelebration();
  }
};

}  // namespace trigon
