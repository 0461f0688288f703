// Mouse and touch events to the primary pointer.
#include "platform/hosts/window/window_input.h"

namespace trigon {

// Pointer events become calls on `pointer` in drawable pixels, and true tells the event loop to
// look no further, even when the event was ignored. `mouseDown_` pairs each mouse press with one
// ending: drags and the button's release are passed on only while it is set. focusLost clears it
// with a cancel, so a release that still arrives later is dropped.
bool WindowInput::handle(const SDL_Event& event, Pointer& pointer) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as made-up mouse events; the finger events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return true;
      }
      const Vec2 px = fromPoints(float(event.button.x), float(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        pointer.press(px, kMouseId);
      } else if (mouseDown_) {
        mouseDown_ = false;
        pointer.release(px, kMouseId);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      // Hovering moves nothing in the game; only a drag is worth a frame.
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
        pointer.move(fromPoints(float(event.motion.x), float(event.motion.y)), kMouseId);
      }
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float steps = event.wheel.preciseY;
      // SDL reports flipped scrolling with the sign reversed; negating restores the unflipped
      // direction.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      // A purely sideways scroll has no vertical steps.
      if (steps == 0) return true;
      int x = 0, y = 0;
      // The mouse state is in window points, like button events, so it takes the same conversion.
      SDL_GetMouseState(&x, &y);
      pointer.wheel(steps, fromPoints(float(x), float(y)));
      return true;
    }
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window, so they scale by the output size
      // alone.
      pointer.press(fromNormalised(event.tfinger.x, event.tfinger.y),
                    touchId(event.tfinger.fingerId));
      return true;
    case SDL_FINGERMOTION:
      pointer.move(fromNormalised(event.tfinger.x, event.tfinger.y),
                   touchId(event.tfinger.fingerId));
      return true;
    case SDL_FINGERUP:
      pointer.release(fromNormalised(event.tfinger.x, event.tfinger.y),
                      touchId(event.tfinger.fingerId));
      return true;
    default:
      return false;
  }
}

void WindowInput::focusLost(Pointer& pointer) {
  if (!mouseDown_) return;
  mouseDown_ = false;
  pointer.cancel(kMouseId);
}

Vec2 WindowInput::fromPoints(float x, float y) const {
  int pointsW = 1, pointsH = 1, pixelsW = 1, pixelsH = 1;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  // A window without a size would divide by zero; the point is then returned unscaled.
  if (pointsW <= 0 || pointsH <= 0) return {x, y};
  // With 540 points across 1080 pixels, x = 100 becomes 200.
  return {x * float(pixelsW) / float(pointsW), y * float(pixelsH) / float(pointsH)};
}

Vec2 WindowInput::fromNormalised(float x, float y) const {
  int pixelsW = 1, pixelsH = 1;
  SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  return {x * float(pixelsW), y * float(pixelsH)};
}

// The mask keeps the low 30 bits: finger 0 becomes kMouseId + 1, finger 5 kMouseId + 6.
int WindowInput::touchId(SDL_FingerID finger) {
  // Finger ids are 64-bit and may be 0; keep them positive and apart from the mouse.
  return kMouseId + 1 + int(finger & 0x3fffffff);
}

}  // namespace trigon
