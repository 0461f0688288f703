// A generation-checked handle to a contact shape: it reads as dead once its shape is destroyed,
// even after the slot is reused.
#pragma once
#include <cstdint>

namespace trigon::collide {

struct ShapeId {
  uint32_t index = 0, generation = 0;
  // Generations start at 1, so a default id never names a shape.
  bool valid() const { return generation != 0; }
  bool operator==(const ShapeId&) const = default;
};

}  // namespace trigon::collide
