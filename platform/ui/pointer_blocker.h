// A rectangle that takes the pointer for itself: presses and scrolls do not reach the buttons
// and scroll views drawn beneath it (a sliding panel over the game screen, a dimmed backdrop).
#pragma once
#include "platform/draw/picture.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class PointerBlocker : public ComponentOf<PointerBlocker> {
 public:
  TRIGON_COMPONENT(PointerBlocker)
  PointerBlocker() = default;
  explicit PointerBlocker(Vec2 size, Layer layer = Layer::Ui, int order = 0)
      : size(size), layer(layer), order(order) {}
  Vec2 size{1080, 1920};  // canvas units, centred on the object
  // Where it sits among the drawn things (as a Drawable's layer and order).
  Layer layer = Layer::Ui;
  int order = 0;
};

}  // namespace trigon
