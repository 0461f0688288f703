// The exact overlap tests behind the public ones, on polygons prepared once per move.
#pragma once
#include <array>

#include "platform/collide/shapes.h"

namespace trigon::collide {

// A polygon with its outward unit edge normals, ready for repeated tests.
struct Convex {
  std::array<Vec2, kMaxPolygonVertices> points{};
  std::array<Vec2, kMaxPolygonVertices> normals{};
  std::array<float, kMaxPolygonVertices> offsets{};  // dot(normal, edge start)
  int count = 0;                                     // points; 0 for an empty shape
  int normalCount = 0;                               // edges of non-zero length
};

Convex prepare(const Polygon& polygon);

// Each test is strict: true only for an overlap deeper than kTouchTolerance.
bool overlapping(const Convex& a, const Convex& b);
bool overlapping(const Convex& a, const Circle& b);
bool overlapping(const Circle& a, const Circle& b);

}  // namespace trigon::collide
