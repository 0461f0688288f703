// A pressable UI control: a rectangle in canvas units centred on its object. A press counts
// when the pointer goes down and up on the same interactable button (the UiSystem decides).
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
  // A copy starts released, whatever the original was doing.
  Button(const Button& other);

  bool interactable = true;
  Vec2 size{200, 120};  // the touch area, canvas units, centred on the object
  // How the button answers a finger: while held, its children shrink towards its centre and
  // its own pictures darken. The object's own scale is left alone, so a pulse tween on the
  // button keeps running underneath.
  float pressedScale = 0.94f;
  float pressedDarken = 0.18f;  // 0: colours unchanged, 1: black

  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  int listenerCount() const { return int(listeners_.size()); }
  // Calls every listener in order, each inside the call boundary (the UI system does this on
  // a press; tests may too).
  void press();

  bool held() const { return held_; }
  void setHeld(bool held);

  void onDisable() override { setHeld(false); }

 private:
  struct Pressed {
    uint64_t object;  // serial of the child whose scale and place we changed
    Vec3 restScale, restPosition, setScale, setPosition;
  };
  struct Darkened {
    uint64_t picture;
    Color rest, set;
  };
  std::vector<std::function<void()>> listeners_;
  std::vector<Pressed> pressed_;
  std::vector<Darkened> darkened_;
  bool held_ = false;
};

}  // namespace trigon
