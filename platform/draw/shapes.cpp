// Polygon builders for rounded shapes.
#include "platform/draw/shapes.h"

#include <algorithm>
#include <cmath>

namespace trigon::draw {
namespace {

constexpr float kPi = 3.14159265358979f;

float length(Vec2 v) {
  return std::sqrt(lengthSquared(v));
}
Vec2 normalised(Vec2 v) {
  // A zero vector stays zero instead of dividing by zero, so repeated points give no direction
  // rather than NaN.
  const float l = length(v);
  return l > 0 ? v * (1.0f / l) : Vec2{};
}
// Left as seen when travelling along dir with y down: rightwards (1, 0) gives (0, -1), which is
// up.
Vec2 leftNormal(Vec2 dir) {
  return {dir.y, -dir.x};
}

// Both end angles get a point, so segments + 1 are added. With toDeg below fromDeg the arc runs
// backwards, which arcBand uses for its inner edge.
void appendArc(Polygon& out, Vec2 centre, float radius, float fromDeg, float toDeg, int segments) {
  for (int i = 0; i <= segments; ++i) {
    out.push_back(onCircle(centre, radius, fromDeg + (toDeg - fromDeg) * i / segments));
  }
}

}  // namespace

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
  const float r = degrees * kPi / 180.0f;
  return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

Polygon circle(Vec2 centre, float radius, int segments) {
  Polygon out;
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) out.push_back(onCircle(centre, radius, 360.0f * i / segments));
  return out;
}

Polygon roundedRect(float x, float y, float w, float h, float radius, int segmentsPerCorner) {
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  // Without a radius each arc would collapse into repeated points, and zero segments would divide
  // by zero in appendArc.
  if (radius <= 0 || segmentsPerCorner < 1) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Polygon out;
  const float r = radius;
  // The arcs follow each other clockwise on screen from the top right; the straight sides are
  // simply the joins between one arc's last point and the next arc's first.
  appendArc(out, {x + w - r, y + r}, r, -90, 0, segmentsPerCorner);
  appendArc(out, {x + w - r, y + h - r}, r, 0, 90, segmentsPerCorner);
  appendArc(out, {x + r, y + h - r}, r, 90, 180, segmentsPerCorner);
  appendArc(out, {x + r, y + r}, r, 180, 270, segmentsPerCorner);
  return out;
}

Polygon arcBand(Vec2 centre, float innerRadius, float outerRadius, float fromDeg, float toDeg,
                bool roundEnds, int segments) {
  Polygon out;
  // Steps follow the share of a full circle: 90 degrees at 40 segments gives 10 + 2 = 12.
  const int n = std::max(2, static_cast<int>(segments * std::abs(toDeg - fromDeg) / 360.0f) + 2);
  const float mid = (innerRadius + outerRadius) / 2, half = (outerRadius - innerRadius) / 2;
  // The sign makes the caps bulge away from the band whichever way it runs.
  const float sweep = toDeg > fromDeg ? 1.0f : -1.0f;
  // Each cap turns half a circle around the end of the band's middle line, from one edge of
  // the band to the other; its end points are already on the arcs.
  auto cap = [&](Vec2 at, float startDeg) {
    constexpr int kCapSegments = 10;
    for (int i = 1; i < kCapSegments; ++i) {
      out.push_back(onCircle(at, half, startDeg + sweep * 180.0f * i / kCapSegments));
    }
  };
  // Out along the outer edge, round the far cap, back along the inner edge, round the near cap:
  // this order keeps the outline from crossing itself. The far cap starts at the outer edge, the
  // near one at the inner edge, hence its extra 180 degrees.
  appendArc(out, centre, outerRadius, fromDeg, toDeg, n);
  if (roundEnds) cap(onCircle(centre, mid, toDeg), toDeg);
  appendArc(out, centre, innerRadius, toDeg, fromDeg, n);
  if (roundEnds) cap(onCircle(centre, mid, fromDeg), fromDeg + 180);
  return out;
}

Polygon thickPolyline(std::span<const Vec2> points, float width) {
  const std::size_t n = points.size();
  if (n < 2) return {};
  const float half = width / 2;
  Polygon left, right;
  for (std::size_t i = 0; i < n; ++i) {
    // The first point has no segment before it and the last none after, so each uses its one
    // segment for both directions and gets a plain perpendicular offset.
    const Vec2 in =
        i > 0 ? normalised(points[i] - points[i - 1]) : normalised(points[1] - points[0]);
    const Vec2 out = i + 1 < n ? normalised(points[i + 1] - points[i]) : in;
    Vec2 miter = normalised(leftNormal(in) + leftNormal(out));
    // This is the cosine of half the turn. A right-angle bend at half width 5 puts the join 5 /
    // 0.707 = 7.07 from the point; the floor of 0.25 stops a very sharp bend from throwing it
    // further than four half widths.
    const float cosHalf = std::max(0.25f, dot(miter, leftNormal(out)));
    miter = miter * (half / cosHalf);
    Vec2 p = points[i];
    if (i == 0) p = p - out * half;  // square ends reach half the width past the line
    if (i + 1 == n) p = p + in * half;
    left.push_back(p + miter);
    right.push_back(p - miter);
  }
  // The right side is added backwards so that the outline runs down one side and returns along the
  // other.
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

Polygon roundCorners(std::span<const Vec2> polygon, float radius, int segmentsPerQuarter) {
  const std::size_t n = polygon.size();
  if (n < 3 || radius <= 0) return Polygon(polygon.begin(), polygon.end());
  Polygon out;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p = polygon[i], prev = polygon[(i + n - 1) % n], next = polygon[(i + 1) % n];
    const Vec2 u = normalised(prev - p), v = normalised(next - p);
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float corner = std::acos(std::clamp(dot(u, v), -1.0f, 1.0f));  // the inside angle
    if (corner < 1e-3f || corner > kPi - 1e-3f) {
      out.push_back(p);  // a spike or a straight run has nothing to round
      continue;
    }
    // A circular fillet tangent to both edges; sharp corners need the tangent points further
    // out, and short edges shrink the radius so neighbouring fillets never cross.
    const float halfTan = std::tan(corner / 2);
    // For radius 10, a 90 degree corner starts its arc 10 from the point and a 60 degree one about
    // 17.3. If an edge is only 12 long, a square corner reaches 6 and its radius drops to 6 too.
    const float reach = std::min({radius / halfTan, length(prev - p) / 2, length(next - p) / 2});
    const float r = reach * halfTan;
    const Vec2 centre = p + normalised(u + v) * (r / std::sin(corner / 2));
    const Vec2 a = p + u * reach, b = p + v * reach;
    const float from = std::atan2(a.y - centre.y, a.x - centre.x);
    float turn = std::atan2(b.y - centre.y, b.x - centre.x) - from;
    // The angles from atan2 jump at half a turn: going from 170 to -170 degrees reads as -340,
    // which becomes the short way, +20.
    if (turn > kPi) turn -= 2 * kPi;
    if (turn < -kPi) turn += 2 * kPi;
    // A turn of 40 degrees at 6 segments a quarter takes 2.67 steps, rounded up to 3; at least one
    // step keeps the division below valid.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(segmentsPerQuarter * std::abs(turn) / (kPi / 2))));
    for (int s = 0; s <= steps; ++s) {
      const float t = from + turn * s / steps;
      out.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
    }
  }
  return out;
}

Polygon star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  Polygon out;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    // Tips and notches alternate at even spacing: 5 tips make 10 points, 36 degrees apart.
    out.push_back(onCircle(centre, r, -90.0f + 180.0f * i / points));
  }
  return out;
}

Polygon translated(Polygon polygon, Vec2 by) {
  for (Vec2& p : polygon) p = p + by;
  return polygon;
}

Polygon rotated(Polygon polygon, Vec2 about, float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  for (Vec2& p : polygon) {
    const Vec2 d = p - about;
    // With y down, positive degrees turn clockwise on screen: a point 1 to the right of the pivot
    // lands 1 below it after 90 degrees.
    p = {about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c};
  }
  return polygon;
}

}  // namespace trigon::draw
