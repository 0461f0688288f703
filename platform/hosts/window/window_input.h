// Turns SDL's mouse, touch and wheel events into the engine's primary pointer, in drawable
// pixels: the left mouse button or the first finger.
#pragma once
#include <SDL.h>

#include "platform/input/pointer.h"
#include "platform/math/vec.h"

namespace trigon {

class WindowInput {
 public:
  static constexpr int kMouseId = Pointer::kMouseId;

  WindowInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  // Returns false for events that are not about the pointer.
  bool handle(const SDL_Event& event, Pointer& pointer);
  // A button held while the window loses focus may never report its release.
  void focusLost(Pointer& pointer);

 private:
  // Mouse positions come in window points; on a high-density screen a point is several pixels.
  Vec2 fromPoints(float x, float y) const;
  Vec2 fromNormalised(float x, float y) const;
  static int touchId(SDL_FingerID finger);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool mouseDown_ = false;
};

}  // namespace trigon
