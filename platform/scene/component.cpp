// Component services that need the scene: routines and delayed calls.
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {
// Hands a component's requests to the scene of its object. A delayed call is itself a routine of
// the component, so stopAllRoutines drops it before its action runs.
Routine delayedCall(float delay, std::function<void()> action) {
  co_await waitSeconds(delay);
  if (action) action();
}
}  // namespace

Scene& Component::scene() const {
  return object_->scene();
}
Engine& Component::engine() const {
  return object_->scene().engine();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (on && object_) scene().noteMayStart();
  // The flag has changed by now; only the callback is left out, before awake, during removal or
  // while the object is hidden.
  if (!awoken_ || destroying_ || !object_ || !object_->shown()) return;
  scene().guard(object_, on ? "enable" : "disable", [&] {
    if (on)
      onEnable();
    else
      onDisable();
  });
}

void Component::startRoutine(Routine routine) {
  scene().startRoutine(*this, std::move(routine));
}
void Component::stopAllRoutines() {
  scene().stopRoutines(*this);
}

void Component::invokeLater(float delay, std::function<void()> action) {
  startRoutine(delayedCall(delay, std::move(action)));
}

}  // namespace trigon
