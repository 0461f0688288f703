// A strip across a fill, swept along its longer side, where SDL draws it to the same pixels.
#include "platform/hosts/window/strip_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace trigon::draw {
namespace {

// A corner as SDL's software renderer places it.
struct PixelPoint {
  std::int64_t x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Which way a triangle turns at whole pixels, its corners taken in the outline's order
// (ascending, as the outline numbers them): 1, -1, or 0 when it has no area (SDL skips it).
int turn(const std::vector<PixelPoint>& points, Triangle t) {
  std::sort(t.begin(), t.end());
  const PixelPoint a = points[std::size_t(t[0])], b = points[std::size_t(t[1])];
  const PixelPoint c = points[std::size_t(t[2])];
  const std::int64_t v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (v > 0) - (v < 0);
}

// Each triangle of a cut of the outline counts +1 or -1 (its turn) at a pixel it covers, and
// for every cut these sum to the outline's winding number there. So two cuts whose triangles
// all turn one way (or are flat) cover every pixel equally often, and SDL's top-left rule
// decides the pixels on their edges alike.
bool turnsOneWay(const std::vector<PixelPoint>& points, const std::vector<Triangle>& triangles,
                 int& way) {
  for (const Triangle& t : triangles) {
    const int w = turn(points, t);
    if (w == 0) continue;
    if (way != 0 && w != way) return false;
    way = w;
  }
  return true;
}

// Two triangles in a row that share two corners, all four on two columns and two rows: SDL
// fills such a pair as one rectangle, by the rules of a rectangle.
bool rectanglePair(std::span<const Vec2> corners, const Triangle& a, const Triangle& b) {
  int shared = 0;
  for (int i : a) shared += std::count(b.begin(), b.end(), i) > 0;
  if (shared < 2) return false;
  std::vector<float> xs, ys;
  for (const Triangle* t : {&a, &b}) {
    for (int i : *t) {
      xs.push_back(corners[std::size_t(i)].x);
      ys.push_back(corners[std::size_t(i)].y);
    }
  }
  auto distinct = [](std::vector<float>& v) {
    std::sort(v.begin(), v.end());
    return std::unique(v.begin(), v.end()) - v.begin();
  };
  return distinct(xs) <= 2 && distinct(ys) <= 2;
}

bool hasRectanglePair(std::span<const Vec2> corners, const std::vector<Triangle>& triangles) {
  for (std::size_t i = 1; i < triangles.size(); ++i) {
    if (rectanglePair(corners, triangles[i - 1], triangles[i])) return true;
  }
  return false;
}

// Two fronts leave the outline's first point (along the longer side) one each way round, and
// the one behind moves on until they meet: a strip whose triangles each span a little of the
// longer side. The ring holds corner numbers in the outline's order.
std::vector<Triangle> strip(const std::vector<PixelPoint>& points, const std::vector<int>& ring) {
  const int n = int(ring.size());
  std::int64_t minX = points[std::size_t(ring[0])].x, maxX = minX;
  std::int64_t minY = points[std::size_t(ring[0])].y, maxY = minY;
  for (int k : ring) {
    minX = std::min(minX, points[std::size_t(k)].x);
    maxX = std::max(maxX, points[std::size_t(k)].x);
    minY = std::min(minY, points[std::size_t(k)].y);
    maxY = std::max(maxY, points[std::size_t(k)].y);
  }
  const bool alongX = maxX - minX >= maxY - minY;
  auto before = [&](int a, int b) {
    const PixelPoint p = points[std::size_t(ring[a])], q = points[std::size_t(ring[b])];
    return alongX ? (p.x != q.x ? p.x < q.x : p.y < q.y) : (p.y != q.y ? p.y < q.y : p.x < q.x);
  };
  int start = 0;
  for (int i = 1; i < n; ++i) {
    if (before(i, start)) start = i;
  }
  auto next = [n](int i) { return (i + 1) % n; };
  auto prev = [n](int i) { return (i + n - 1) % n; };
  std::vector<Triangle> out;
  out.reserve(std::size_t(n - 2));
  int f = next(start), g = prev(start);
  out.push_back({ring[g], ring[start], ring[f]});
  while (next(f) != g) {
    const int nf = next(f), ng = prev(g);
    if (nf == ng || before(nf, ng)) {
      out.push_back({ring[f], ring[nf], ring[g]});
      f = nf;
    } else {
      out.push_back({ring[f], ring[ng], ring[g]});
      g = ng;
    }
  }
  // Neighbours in a strip share two corners, and a pair across a straight run may make an
  // upright rectangle; every other one shares at most one. The even ones first, then the odd
  // ones: no two in a row are neighbours, and the pixels do not depend on the order.
  std::vector<Triangle> reordered;
  reordered.reserve(out.size());
  for (std::size_t first : {0u, 1u}) {
    for (std::size_t i = first; i < out.size(); i += 2) reordered.push_back(out[i]);
  }
  return reordered;
}

}  // namespace

std::vector<Triangle> stripAcross(std::span<const Vec2> corners, Vec2 scale,
                                  std::vector<Triangle> triangles) {
  if (triangles.size() < 3) return triangles;
  // The outline the triangles cut: the corners they use, in order, one for each run of
  // corners on the same pixel.
  std::vector<int> used;
  used.reserve(triangles.size() * 3);
  for (const Triangle& t : triangles) used.insert(used.end(), t.begin(), t.end());
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  if (used.front() < 0 || std::size_t(used.back()) >= corners.size()) return triangles;
  // Where SDL's software renderer puts them: scaled, then cut towards zero.
  std::vector<PixelPoint> points(corners.size());
  for (int k : used) {
    const Vec2 p = corners[std::size_t(k)];
    const float x = p.x * scale.x, y = p.y * scale.y;
    if (!(std::abs(x) < 1e8f && std::abs(y) < 1e8f)) return triangles;
    points[std::size_t(k)] = {std::int64_t(int(x)), std::int64_t(int(y))};
  }
  std::vector<int> ring;
  for (int k : used) {
    if (ring.empty() || points[std::size_t(ring.back())] != points[std::size_t(k)])
      ring.push_back(k);
  }
  while (ring.size() > 1 && points[std::size_t(ring.front())] == points[std::size_t(ring.back())])
    ring.pop_back();
  if (ring.size() < 5) return triangles;

  std::vector<Triangle> across = strip(points, ring);
  int way = 0;
  if (!turnsOneWay(points, triangles, way) || !turnsOneWay(points, across, way) ||
      hasRectanglePair(corners, triangles) || hasRectanglePair(corners, across)) {
    return triangles;
  }
  return across;
}

}  // namespace trigon::draw
