// Scrolling: drag with rubber-banded ends, fling with deceleration, spring-back, wheel steps.
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/ui/rect_size.h"

namespace trigon {
namespace {

// A critically damped approach to `target` that carries `velocity` across frames, so a fling
// that runs past an end eases out before it comes back.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never swing through the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

constexpr float kSettleDistance = 0.5f;
constexpr float kStopSpeed = 1.0f;

}  // namespace

float ScrollView::viewHeight() const {
  auto* r = object().getComponent<RectSize>();
  return r ? r->size.y : 0;
}

float ScrollView::contentHeight() const {
  SceneObject* c = content.get();
  if (!c) return 0;
  auto* r = c->getComponent<RectSize>();
  return r ? r->size.y : 0;
}

float ScrollView::maxScroll() const {
  return std::max(0.0f, contentHeight() - viewHeight());
}

void ScrollView::setScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxScroll());
  velocity_ = 0;
  placeContent();
}

float ScrollView::rubberBand(float overshoot) const {
  // The further the finger pulls past an end, the less the content follows it; it can never
  // come loose by more than a view height.
  const float view = viewHeight();
  if (view <= 0) return 0;
  return (1.0f - 1.0f / (overshoot * 0.55f / view + 1.0f)) * view;
}

void ScrollView::beginDrag(float pointerY) {
  dragging_ = true;
  dragStartPointer_ = pointerY;
  dragStartOffset_ = offset_;
  lastDragOffset_ = offset_;
  velocity_ = 0;
}

void ScrollView::dragTo(float pointerY) {
  if (!dragging_) return;
  const float raw = dragStartOffset_ + (pointerY - dragStartPointer_);
  const float max = maxScroll();
  if (movementType == MovementType::Clamped)
    offset_ = std::clamp(raw, 0.0f, max);
  else if (raw < 0)
    offset_ = -rubberBand(-raw);
  else if (raw > max)
    offset_ = max + rubberBand(raw - max);
  else
    offset_ = raw;
  placeContent();
}

void ScrollView::endDrag() {
  dragging_ = false;
}

void ScrollView::scrollWheel(float steps) {
  offset_ = std::clamp(offset_ - steps * wheelStep, 0.0f, maxScroll());
  velocity_ = 0;
  placeContent();
}

void ScrollView::update() {
  const float dt = use<FrameClock>().deltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    // The fling speed follows the finger, smoothed so one jerky frame does not decide it.
    const float now = (offset_ - lastDragOffset_) / dt;
    velocity_ += (now - velocity_) * std::min(1.0f, dt * 10.0f);
    lastDragOffset_ = offset_;
    placeContent();
    return;
  }
  const float max = maxScroll();
  const bool outside = offset_ < 0 || offset_ > max;
  if (outside && movementType == MovementType::Elastic) {
    const float target = offset_ < 0 ? 0.0f : max;
    offset_ = smoothDamp(offset_, target, velocity_, elasticity, dt);
    if (std::fabs(offset_ - target) < kSettleDistance) {
      offset_ = target;
      velocity_ = 0;
    }
  } else if (velocity_ != 0) {
    offset_ += velocity_ * dt;
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
  }
  if (movementType == MovementType::Clamped && (offset_ < 0 || offset_ > max)) {
    offset_ = std::clamp(offset_, 0.0f, max);
    velocity_ = 0;
  }
  // Still gliding or springing back: the next frame moves it further.
  if (velocity_ != 0 || offset_ < 0 || offset_ > max) use<FrameClock>().requestFrame();
  placeContent();
}

void ScrollView::placeContent() {
  SceneObject* c = content.get();
  if (!c) return;
  const float top = viewHeight() / 2 + offset_;
  const Vec3 p = c->localPosition();
  if (c->parent() == &object()) {
    c->setLocalPosition({p.x, top, p.z});
    return;
  }
  // Content elsewhere in the tree: find the view's top in the content parent's units.
  Vec2 world = object().worldMatrix().apply({0, top});
  Vec2 local = c->parent() ? c->parent()->worldMatrix().inverse().apply(world) : world;
  c->setLocalPosition({p.x, local.y, p.z});
}

}  // namespace trigon
