// Tweens of scene objects and pictures, held by reference so that a tween whose target was
// removed ends silently:
//
//   tweens::moveLocalX(panel, 0, 0.7f).setEase(tween::Ease::InBack).setOnComplete(done);
#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/tween/tween.h"

namespace trigon {

class SceneObject;
class Picture;

class TweenHandle {
 public:
  TweenHandle(tween::Runner& runner, tween::TweenId id, uint64_t objectSerial)
      : runner_(&runner), id_(id), object_(objectSerial) {}
  TweenHandle& setEase(tween::Ease ease);
  TweenHandle& setEaseInBack() { return setEase(tween::Ease::InBack); }
  // Out and back `count` times (tween::kForever: without end).
  TweenHandle& setLoopPingPong(int count = tween::kForever);
  // Motion no one caused (a pulse): hosts may draw it at a slower rate than the display's.
  TweenHandle& setAmbient();
  // Runs inside the call boundary after the last leg.
  TweenHandle& setOnComplete(std::function<void()> action);
  tween::TweenId id() const { return id_; }

 private:
  tween::Runner* runner_;
  tween::TweenId id_;
  uint64_t object_;
};

namespace tweens {
TweenHandle move(SceneObject& object, Vec3 worldTarget, float seconds);
TweenHandle moveLocalX(SceneObject& object, float x, float seconds);
TweenHandle moveLocalY(SceneObject& object, float y, float seconds);
TweenHandle scale(SceneObject& object, Vec3 target, float seconds);
TweenHandle color(Picture& picture, Color target, float seconds);
}  // namespace tweens

}  // namespace trigon
