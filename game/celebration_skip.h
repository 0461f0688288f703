// A tap anywhere but on a control, while a filled board is being celebrated, skips to the
// level-complete panel.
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

  void update() override {
    Engine& e = engine();
    if (!e.pointer().wentDown()) return;
    GameManager* gm = game.get();
    if (!gm || !gm->celebrating()) return;
    // The controls keep their own meaning (home, sound, restart).
    if (UiSystem* ui = UiSystem::of(e);
        ui && ui->takesPointer(e.camera().screenToCanvas(e.pointer().position())))
      return;
    gm->SkipCelebration();
  }
};

}  // namespace trigon
