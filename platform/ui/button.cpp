// Button presses and the held look.
#include "platform/ui/button.h"

#include "platform/draw/picture.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace trigon {

// Leaves held_, pressed_ and darkened_ at their defaults; copied records would carry the serials
// of the original's children and pictures, and releasing the copy would alter those.
Button::Button(const Button& other)
    : ComponentOf<Button>(other),
      interactable(other.interactable),
      size(other.size),
      pressedScale(other.pressedScale),
      pressedDarken(other.pressedDarken),
      listeners_(other.listeners_) {}

void Button::press() {
  // Listeners may add listeners (a rebuilt grid); run the ones present now.
  auto current = listeners_;
  for (auto& l : current) {
    if (!l) continue;
    scene().guard(&object(), "button press", l);
  }
}

void Button::setHeld(bool held) {
  // A second press while held would record the already shrunken and darkened values as the rest
  // values.
  if (held == held_) return;
  held_ = held;
  if (held) {
    for (SceneObject* ch : object().children()) {
      Pressed p{ch->serial(), ch->localScale(), ch->localPosition(), {}, {}};
      p.setScale = p.restScale * pressedScale;
      const Vec3 pos = p.restPosition;
      // Positions scale along with sizes so the group shrinks towards the centre: at 0.94 a child
      // at x = 100 moves to 94. Depth stays.
      p.setPosition = {pos.x * pressedScale, pos.y * pressedScale, pos.z};
      ch->setLocalScale(p.setScale);
      ch->setLocalPosition(p.setPosition);
      pressed_.push_back(p);
    }
    for (auto& c : object().components()) {
      auto* pic = c->as<Picture>();
      if (!pic) continue;
      // The default 0.18 leaves 82% of each colour channel; alpha is untouched.
      const float k = 1 - pressedDarken;
      Darkened d{pic->serial(), pic->color, {}};
      d.set = {d.rest.r * k, d.rest.g * k, d.rest.b * k, d.rest.a};
      pic->color = d.set;
      darkened_.push_back(d);
    }
    return;
  }
  // Put back only what nobody else has changed meanwhile (a tween or a rebuild wins).
  for (const Pressed& p : pressed_) {
    // Looked up by serial because the child may be gone by the time of release.
    SceneObject* ch = registry::object(p.object);
    if (!ch) continue;
    // Scale and position are compared separately, so a tween that moved the child does not stop
    // its scale from being restored.
    if (ch->localScale() == p.setScale) ch->setLocalScale(p.restScale);
    if (ch->localPosition() == p.setPosition) ch->setLocalPosition(p.restPosition);
  }
  for (const Darkened& d : darkened_) {
    auto* pic = static_cast<Picture*>(registry::component(d.picture));
    if (pic && pic->color == d.set) pic->color = d.rest;
  }
  pressed_.clear();
  darkened_.clear();
}

}  // namespace trigon
