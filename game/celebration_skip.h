// A tap anywhere but on a control, while a filled board is being celebrated, skips to the
// level-complete panel; from half a second into the celebration a line says so.
#pragma once
#include "game/celebration.h"
#include "platform/facilities/uses.h"
#include "platform/input/camera.h"
#include "platform/input/pointer.h"
#include "platform/ui/ui_system.h"

namespace trigon {

class CelebrationSkip : public ComponentOf<CelebrationSkip> {
 public:
  TRIGON_COMPONENT(CelebrationSkip)
  using Facilities = Uses<Pointer, Camera, UiSystem>;
  Ref<Celebration> celebration;  // the show that a tap skips

  // The "Tap to continue" line, shown while a tap would skip.
  ObjectRef prompt;

  void update() override {
    const Pointer& pointer = use<Pointer>();
    Celebration* show = celebration.get();
    if (SceneObject* p = prompt.get()) {
      const bool on = show && show->celebrating() && show->seconds() >= Celebration::kPromptAfter;
      if (p->activeSelf() != on) p->setActive(on);
    }
    if (!pointer.wentDown()) return;
    if (!show || !show->celebrating()) return;
    // The controls keep their own meaning (home, sound, restart).
    if (UiSystem* ui = use<UiSystem>();
        ui && ui->takesPointer(use<Camera>().screenToCanvas(pointer.position())))
      return;
    show->skip();
  }
};

}  // namespace trigon
