// A pressable UI control: a rectangle in canvas units centred on its object. A press counts
// when the pointer goes down and up on the same interactable button.
#pragma once
#include <functional>
#include <vector>

#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class Button : public ComponentOf<Button> {
 public:
  TRIGON_COMPONENT(Button)
  Button() = default;
  explicit Button(Vec2 size) : size(size) {}

  bool interactable = true;
  Vec2 size{200, 120};  // the touch area, canvas units, centred on the object
  // How the button answers a finger: it shrinks a little while held.
  float pressedScale = 0.94f;

  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clearListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }
  // Calls every listener in order (the UI system does this on a press; tests may too).
  void press();

  bool held() const { return held_; }
  void setHeld(bool held);

 private:
  std::vector<std::function<void()>> listeners_;
  bool held_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace trigon
