// Contact-shape geometry (convex polygons and circles) and the one tolerance that decides when
// two shapes merely touch instead of overlapping.
#pragma once
#include <array>
#include <initializer_list>
#include <span>
#include <variant>

#include "platform/math/vec.h"

namespace trigon::collide {

// Shapes whose overlap is no deeper than this, in world units, only touch: board cells share
// edges and corners exactly, and lattice positions such as 0.3f * column carry float error of
// about 1e-6, so a zero threshold would make neighbours flicker in and out of contact. A
// thousandth of a unit is far above that error and far below anything a player can see (a cell
// is 0.6 units wide and about 27 pixels on a small phone, so this is under a twentieth of a
// pixel). Every overlap test, point test and query in this module uses this value.
inline constexpr float kTouchTolerance = 1e-3f;

inline constexpr int kMaxPolygonVertices = 8;

struct Circle {
  Vec2 center;
  float radius = 0;
};

// Convex, either winding. Fewer than three points (or no area) is an empty shape that overlaps
// and contains nothing.
struct Polygon {
  std::array<Vec2, kMaxPolygonVertices> points{};
  int count = 0;
};

// A shape in its own local space.
using Geometry = std::variant<Polygon, Circle>;

struct Aabb {
  Vec2 min, max;
};

// Extra points beyond kMaxPolygonVertices are dropped.
inline Polygon makePolygon(std::span<const Vec2> points) {
  Polygon p;
  for (Vec2 v : points) {
    if (p.count == kMaxPolygonVertices) break;
    p.points[size_t(p.count++)] = v;
  }
  return p;
}
inline Polygon makePolygon(std::initializer_list<Vec2> points) {
  return makePolygon(std::span<const Vec2>(points.begin(), points.size()));
}

}  // namespace trigon::collide
