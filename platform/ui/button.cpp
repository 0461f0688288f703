// Button presses and the held look.
#include "platform/ui/button.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace trigon {

void Button::press() {
  // Listeners may add listeners (a rebuilt grid); run the ones present now.
  auto current = listeners_;
  for (auto& l : current) {
    if (!l) continue;
    scene().guard(&object(), "button press", l);
  }
}

void Button::setHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  if (held) {
    restScale_ = object().localScale();
    object().setLocalScale(restScale_ * pressedScale);
  } else {
    object().setLocalScale(restScale_);
  }
}

}  // namespace trigon
