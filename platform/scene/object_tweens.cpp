// Scene-side tween constructors: each captures its start value now and its target by serial.
#include "platform/scene/object_tweens.h"

#include <exception>
#include <string>

#include "platform/draw/picture.h"
#include "platform/log/log.h"
#include "platform/scene/catching.h"
#include "platform/scene/scene.h"

namespace trigon {
namespace {
// Builds the tweens that move, scale or recolour scene objects. Each constructor passes a small
// write function to make, which wraps it in a motion and adds that to the runner of the object's
// scene. The returned handle holds the tween's id, and its setters look the tween up each time, so
// they do nothing once it is no longer found.
float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// The factor is not clamped: from 10 to 20, a t of -0.1 gives 9, which an ease that first backs
// away relies on.
Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

template <class Apply>
TweenHandle make(SceneObject& object, float seconds, Apply apply) {
  tween::Runner& runner = object.scene().tweens();
  ObjectRef ref(object);
  tween::Motion motion;
  motion.duration = seconds;
  motion.apply = [ref, apply](float t) {
    SceneObject* o = ref.get();
    // False reports the target as gone, so that nothing is written to an object under removal.
    if (!o || o->destroying()) return false;
    apply(*o, t);
    return true;
  };
  motion.seen = [ref] {
    const SceneObject* o = ref.get();
    return o && o->shown();
  };
  return TweenHandle(runner, runner.add(std::move(motion)), object.serial());
}
}  // namespace

TweenHandle& TweenHandle::setEase(tween::Ease ease) {
  if (auto* s = runner_->find(id_)) s->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::setLoopPingPong(int count) {
  if (auto* s = runner_->find(id_)) s->pingPong = count;
  return *this;
}

TweenHandle& TweenHandle::setAmbient() {
  if (auto* s = runner_->find(id_)) s->ambient = true;
  return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> action) {
  if (auto* s = runner_->find(id_)) {
    // The serial is copied because the handle is often a temporary, gone long before the tween
    // completes.
    uint64_t serial = object_;
    s->onComplete = [serial, action = std::move(action)] {
      SceneObject* o = registry::object(serial);
      if (!o) {
        // The target went away in the very frame it finished; still honour the action.
        if (const std::optional<std::string> what = failureOf(action))
          log::error("tween completion of a removed object: " + *what);
        return;
      }
      o->scene().guard(o, "tween completion", action);
    };
  }
  return *this;
}

namespace tweens {

TweenHandle move(SceneObject& object, Vec3 target, float seconds) {
  const Vec3 from = object.position();
  return make(object, seconds,
              [from, target](SceneObject& o, float t) { o.setPosition(lerp(from, target, t)); });
}

TweenHandle moveLocalX(SceneObject& object, float x, float seconds) {
  const float from = object.localPosition().x;
  return make(object, seconds, [from, x](SceneObject& o, float t) {
    // The position is read afresh at each step and one axis replaced, so an x and a y tween can
    // run on the same object together.
    Vec3 p = o.localPosition();
    p.x = lerp(from, x, t);
    o.setLocalPosition(p);
  });
}

TweenHandle moveLocalY(SceneObject& object, float y, float seconds) {
  const float from = object.localPosition().y;
  return make(object, seconds, [from, y](SceneObject& o, float t) {
    Vec3 p = o.localPosition();
    p.y = lerp(from, y, t);
    o.setLocalPosition(p);
  });
}

TweenHandle scale(SceneObject& object, Vec3 target, float seconds) {
  const Vec3 from = object.localScale();
  return make(object, seconds,
              [from, target](SceneObject& o, float t) { o.setLocalScale(lerp(from, target, t)); });
}

TweenHandle color(Picture& picture, Color target, float seconds) {
  const Color from = picture.color;
  // The picture may be removed while its object stays. The steps then write nothing, but the
  // motion still runs its full time and completes.
  Ref<Picture> ref(picture);
  return make(picture.object(), seconds, [from, target, ref](SceneObject&, float t) {
    if (Picture* p = ref.get())
      p->color = {lerp(from.r, target.r, t), lerp(from.g, target.g, t), lerp(from.b, target.b, t),
                  lerp(from.a, target.a, t)};
  });
}

}  // namespace tweens
}  // namespace trigon
