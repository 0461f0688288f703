// Public overlap and containment tests, built on the prepared-polygon tests.
#include "platform/collide/overlap.h"

#include <algorithm>
#include <cmath>

#include "platform/collide/narrow_phase.h"

namespace trigon::collide {

// Answers one-off tests by preparing polygons on the spot and handing them to the narrow phase.
// The variant forms unpack their arguments and pick the matching typed overload. transformed and
// bounds give World the placed shape and the box it works from.
bool overlaps(const Polygon& a, const Polygon& b) {
  return overlapping(prepare(a), prepare(b));
}
bool overlaps(const Polygon& a, const Circle& b) {
  return overlapping(prepare(a), b);
}
bool overlaps(const Circle& a, const Circle& b) {
  return overlapping(a, b);
}

bool overlaps(const Geometry& a, const Geometry& b) {
  return std::visit([](const auto& x, const auto& y) { return overlaps(x, y); }, a, b);
}

// A point is a circle of no size, so containment and overlap can never disagree.
bool contains(const Polygon& shape, Vec2 p) {
  return overlapping(prepare(shape), Circle{p, 0});
}
bool contains(const Circle& shape, Vec2 p) {
  // Reach is the radius less the tolerance: a radius of 0.5 contains a point 0.498 from the centre
  // but not one at 0.4995.
  return overlapping(shape, Circle{p, 0});
}

bool contains(const Geometry& shape, Vec2 p) {
  return std::visit([p](const auto& s) { return contains(s, p); }, shape);
}

Geometry transformed(const Geometry& local, const Affine2& m) {
  if (const auto* c = std::get_if<Circle>(&local)) {
    // Axis lengths of 2 and 3 turn a radius of 1 into 3.
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    return Circle{m.apply(c->center), c->radius * std::max(sx, sy)};
  }
  Polygon p = std::get<Polygon>(local);
  // count is a plain field that may exceed the array, so it is bounded before indexing.
  p.count = std::clamp(p.count, 0, kMaxPolygonVertices);
  for (int i = 0; i < p.count; ++i) p.points[size_t(i)] = m.apply(p.points[size_t(i)]);
  return p;
}

Aabb bounds(const Geometry& shape) {
  if (const auto* c = std::get_if<Circle>(&shape)) {
    const Vec2 r{c->radius, c->radius};
    return {c->center - r, c->center + r};
  }
  const Polygon& p = std::get<Polygon>(shape);
  // Without this, points[0] would stand in for a vertex the polygon does not have.
  if (p.count <= 0) return {};
  Aabb box{p.points[0], p.points[0]};
  for (int i = 1; i < std::min(p.count, kMaxPolygonVertices); ++i) {
    const Vec2 v = p.points[size_t(i)];
    box.min = {std::min(box.min.x, v.x), std::min(box.min.y, v.y)};
    box.max = {std::max(box.max.x, v.x), std::max(box.max.y, v.y)};
  }
  return box;
}

}  // namespace trigon::collide
