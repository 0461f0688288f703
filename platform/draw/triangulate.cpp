// Ear-clipping triangulation.
#include "platform/draw/triangulate.h"

#include <algorithm>
#include <cmath>

namespace trigon::draw {
namespace {

float orient(Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, c - a);
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return orient(a, b, p) >= 0 && orient(b, c, p) >= 0 && orient(c, a, p) >= 0;
}

}  // namespace

float signedArea2(std::span<const Vec2> polygon) {
  float sum = 0;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    sum += cross(polygon[i], polygon[(i + 1) % n]);
  }
  return sum;
}

std::vector<Triangle> triangulate(std::span<const Vec2> polygon) {
  std::vector<Triangle> out;
  // Work on a ring of indices in counter-clockwise order without repeated points.
  std::vector<int> ring;
  ring.reserve(polygon.size());
  for (int i = 0; i < static_cast<int>(polygon.size()); ++i) {
    if (!ring.empty() && polygon[ring.back()] == polygon[i]) continue;
    ring.push_back(i);
  }
  while (ring.size() > 1 && polygon[ring.front()] == polygon[ring.back()]) ring.pop_back();
  if (ring.size() < 3) return out;
  float area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    area += cross(polygon[ring[i]], polygon[ring[(i + 1) % ring.size()]]);
  }
  if (area == 0) return out;
  if (area < 0) std::reverse(ring.begin(), ring.end());

  // Collinear tolerance relative to the polygon's size, so that big and small shapes behave
  // the same.
  const float epsilon = std::abs(area) * 1e-7f;
  out.reserve(ring.size() - 2);
  std::size_t i = 0;
  std::size_t sinceLastEar = 0;
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    const float turn = orient(a, b, c);
    bool ear = false;
    if (std::abs(turn) <= epsilon) {
      // A point on a straight run adds nothing; drop it without a triangle.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      sinceLastEar = 0;
      if (i >= ring.size()) i = 0;
      continue;
    }
    if (turn > 0) {
      ear = true;
      for (std::size_t k = 0; k < n && ear; ++k) {
        const int ip = ring[k];
        if (ip == ia || ip == ib || ip == ic) continue;
        const Vec2 p = polygon[ip];
        // Points that coincide with a corner (a polygon touching itself) do not block it.
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c)) ear = false;
      }
    }
    // With no ear left the input crosses itself; the corner is clipped anyway so that the
    // shape is still drawn rather than lost.
    if (!ear && ++sinceLastEar <= n) {
      i = (i + 1) % n;
      continue;
    }
    out.push_back({ia, ib, ic});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    sinceLastEar = 0;
    if (i >= ring.size()) i = 0;
  }
  const Vec2 a = polygon[ring[0]], b = polygon[ring[1]], c = polygon[ring[2]];
  if (std::abs(orient(a, b, c)) > epsilon) out.push_back({ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace trigon::draw
