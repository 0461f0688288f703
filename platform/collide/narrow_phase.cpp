// Separating-axis test for polygon pairs, closest-point test for circles against polygons.
#include "platform/collide/narrow_phase.h"

#include <algorithm>
#include <cmath>

namespace trigon::collide {
namespace {

struct Interval {
  float min, max;
};

Interval project(const Convex& s, Vec2 axis) {
  Interval r{dot(s.points[0], axis), dot(s.points[0], axis)};
  for (int i = 1; i < s.count; ++i) {
    const float d = dot(s.points[size_t(i)], axis);
    r.min = std::min(r.min, d);
    r.max = std::max(r.max, d);
  }
  return r;
}

// False as soon as one of a's edge normals shows an overlap no deeper than the tolerance.
bool deepAlongNormalsOf(const Convex& a, const Convex& b) {
  for (int i = 0; i < a.normalCount; ++i) {
    const Vec2 n = a.normals[size_t(i)];
    const Interval ia = project(a, n);
    const Interval ib = project(b, n);
    if (std::min(ia.max, ib.max) - std::max(ia.min, ib.min) <= kTouchTolerance) return false;
  }
  return true;
}

float distanceSquaredToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = lengthSquared(ab);
  float t = len2 > 0 ? dot(p - a, ab) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return lengthSquared(p - (a + ab * t));
}

}  // namespace

Convex prepare(const Polygon& polygon) {
  Convex c;
  const int n = std::clamp(polygon.count, 0, kMaxPolygonVertices);
  float area2 = 0;
  for (int i = 0; i < n; ++i)
    area2 += cross(polygon.points[size_t(i)], polygon.points[size_t((i + 1) % n)]);
  // A sliver has no inside, and its normals would be noise.
  if (n < 3 || std::fabs(area2) <= 1e-12f) return c;
  const float outward = area2 > 0 ? 1.0f : -1.0f;
  c.count = n;
  for (int i = 0; i < n; ++i) {
    const Vec2 p = polygon.points[size_t(i)];
    const Vec2 e = polygon.points[size_t((i + 1) % n)] - p;
    c.points[size_t(i)] = p;
    const float len = std::sqrt(lengthSquared(e));
    if (len <= 1e-9f) continue;
    const Vec2 normal = Vec2{e.y, -e.x} * (outward / len);
    c.normals[size_t(c.normalCount)] = normal;
    c.offsets[size_t(c.normalCount)] = dot(normal, p);
    ++c.normalCount;
  }
  return c;
}

bool overlapping(const Convex& a, const Convex& b) {
  if (a.count == 0 || b.count == 0) return false;
  // Two convex shapes that do not overlap are always split by a line along one of their edges,
  // so the edge normals are the only axes worth trying.
  return deepAlongNormalsOf(a, b) && deepAlongNormalsOf(b, a);
}

bool overlapping(const Convex& a, const Circle& b) {
  if (a.count == 0) return false;
  // Signed distance of the centre to the farthest edge line: for a convex shape that is minus
  // the distance to the boundary when the centre lies inside.
  float outside = -INFINITY;
  for (int i = 0; i < a.normalCount; ++i)
    outside = std::max(outside, dot(a.normals[size_t(i)], b.center) - a.offsets[size_t(i)]);
  const float reach = b.radius - kTouchTolerance;
  if (outside <= 0) return -outside + b.radius > kTouchTolerance;
  if (reach <= 0 || outside >= reach) return false;
  float best = INFINITY;
  for (int i = 0; i < a.count; ++i)
    best = std::min(best, distanceSquaredToSegment(b.center, a.points[size_t(i)],
                                                   a.points[size_t((i + 1) % a.count)]));
  return best < reach * reach;
}

bool overlapping(const Circle& a, const Circle& b) {
  const float reach = a.radius + b.radius - kTouchTolerance;
  return reach > 0 && lengthSquared(a.center - b.center) < reach * reach;
}

}  // namespace trigon::collide
