// The stored size of a UI object in canvas units (what a layout or a scroll view reads).
#pragma once
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class RectSize : public ComponentOf<RectSize> {
 public:
  TRIGON_COMPONENT(RectSize)
  RectSize() = default;
  explicit RectSize(Vec2 size) : size(size) {}
  Vec2 size{};
};

}  // namespace trigon
