// Board-cell shapes shared by the collision tests.
#pragma once
#include "platform/collide/overlap.h"
#include "platform/collide/shapes.h"

namespace trigon::collide::testing {

// A board or tile cell in its own space: 0.6 wide, 0.5 high, centred on its box.
inline Polygon cellTriangle() {
  return makePolygon({{-0.3f, -0.25f}, {0.3f, -0.25f}, {0.f, 0.25f}});
}

// Lattice placement as the board builds it: columns 0.3 apart, rows 0.5 apart, every other
// cell turned half a turn.
inline Affine2 latticeTransform(int row, int column, Vec2 origin = {}) {
  const bool turned = (row + column) % 2 != 0;
  return Affine2::trs({origin.x + 0.3f * float(column), origin.y + 0.5f * float(row)},
                      turned ? 180.0f : 0.0f, {1, 1});
}

inline Polygon placed(const Polygon& p, const Affine2& m) {
  return std::get<Polygon>(transformed(p, m));
}

}  // namespace trigon::collide::testing
