// Strict overlap and containment tests between shapes already placed in world space.
#pragma once
#include "platform/collide/shapes.h"
#include "platform/math/vec.h"

namespace trigon::collide {

// True only when the shapes overlap by more than kTouchTolerance: sharing an edge or a corner
// is not an overlap.
bool overlaps(const Polygon& a, const Polygon& b);
bool overlaps(const Polygon& a, const Circle& b);
inline bool overlaps(const Circle& a, const Polygon& b) {
  return overlaps(b, a);
}
bool overlaps(const Circle& a, const Circle& b);
bool overlaps(const Geometry& a, const Geometry& b);

// True only when p lies deeper inside than kTouchTolerance, so a point on an edge shared by two
// cells is inside neither.
bool contains(const Polygon& shape, Vec2 p);
bool contains(const Circle& shape, Vec2 p);
bool contains(const Geometry& shape, Vec2 p);

// A circle keeps its roundness: under non-uniform scale its radius grows by the larger of the
// two axis scales, so the world circle covers the ellipse it stands for.
Geometry transformed(const Geometry& local, const Affine2& toWorld);

Aabb bounds(const Geometry& shape);

}  // namespace trigon::collide
