// Ear-clipping triangulation: triangles cover exactly the polygon, whatever its winding.
#include "platform/draw/triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trigon::draw {
namespace {

// Sample polygons, convex and concave, are triangulated and the result is checked by area and
// position. This helper gives twice a triangle's signed area, the same doubled measure as the
// polygon's, so sums can be compared without halving. A point-in-polygon test then confirms that
// triangles lie inside the outline, and further cases feed in repeated, collinear and degenerate
// points.
float triangleArea2(std::span<const Vec2> p, const Triangle& t) {
  return cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]]);
}

// Even-odd crossing test; the polygons below have no edge through the probed points.
bool insidePolygon(std::span<const Vec2> poly, Vec2 q) {
  bool in = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // Only an edge with its ends on different sides of q's height passes the first test. That
    // skips horizontal edges, for which the division would be by zero.
    if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      in = !in;
    }
  }
  return in;
}

struct Shape {
  std::string name;
  std::vector<Vec2> points;
};

std::vector<Shape> shapes() {
  return {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}},
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"hexagon", {{2, 0}, {4, 1}, {4, 3}, {2, 4}, {0, 3}, {0, 1}}},
      {"L-shape", {{0, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 3}, {0, 3}}},
      {"arrow", {{0, 1}, {3, 1}, {3, 0}, {5, 1.5f}, {3, 3}, {3, 2}, {0, 2}}},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 3},
        {4, 3},
        {4, 1},
        {3, 1},
        {3, 3},
        {2, 3},
        {2, 1},
        {1, 1},
        {1, 3},
        {0, 3}}},
      {"star",
       {{0, -5},
        {1.2f, -1.6f},
        {4.8f, -1.5f},
        {1.9f, 0.6f},
        {2.9f, 4},
        {0, 2},
        {-2.9f, 4},
        {-1.9f, 0.6f},
        {-4.8f, -1.5f},
        {-1.2f, -1.6f}}},
  };
}

TEST(Triangulate, CoversConvexAndConcavePolygonsExactlyInBothWindings) {
  for (Shape shape : shapes()) {
    for (bool reversed : {false, true}) {
      // The loop holds its own copy of the shape, so reversing it in the second pass affects no
      // other case.
      if (reversed) std::reverse(shape.points.begin(), shape.points.end());
      const std::string where = shape.name + (reversed ? " reversed" : "");
      const std::vector<Triangle> triangles = triangulate(shape.points);
      // A simple polygon of n points splits into n - 2 triangles, four for the hexagon; fewer are
      // allowed where points are collinear.
      EXPECT_LE(triangles.size(), shape.points.size() - 2) << where;
      float sum = 0;
      for (const Triangle& t : triangles) {
        const float a = triangleArea2(shape.points, t);
        // Every triangle turns the positive way, whatever the input, and lies inside it.
        EXPECT_GT(a, 0) << where;
        const Vec2 centroid =
            (shape.points[t[0]] + shape.points[t[1]] + shape.points[t[2]]) * (1.0f / 3);
        // Area alone could match if a triangle across a notch made up for a gap elsewhere, so the
        // centroid must lie inside as well.
        EXPECT_TRUE(insidePolygon(shape.points, centroid)) << where;
        sum += std::abs(a);
      }
      // The L-shape, for example, has area 2 + 3 = 5, so its doubled areas must add up to 10.
      EXPECT_NEAR(sum, std::abs(signedArea2(shape.points)), 1e-3f) << where;
    }
  }
}

TEST(Triangulate, SkipsRepeatedAndCollinearPointsWithoutSliverTriangles) {
  // A 2 by 2 square with (1, 0) given twice, extra points in the middle of three sides, and the
  // first point repeated at the end.
  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1},
                                    {2, 2}, {0, 2}, {0, 1}, {0, 0}};
  const std::vector<Triangle> triangles = triangulate(square);
  float sum = 0;
  for (const Triangle& t : triangles) {
    const float a = std::abs(triangleArea2(square, t));
    EXPECT_GT(a, 1e-4f);
    sum += a;
  }
  // Twice the square's area of 4.
  EXPECT_NEAR(sum, 8.0f, 1e-4f);
}

TEST(Triangulate, ReturnsNothingForShapesWithoutArea) {
  const std::vector<std::vector<Vec2>> cases = {
      {}, {{1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{5, 5}, {5, 5}, {5, 5}}};
  for (const auto& points : cases) {
    EXPECT_TRUE(triangulate(points).empty()) << points.size() << " points";
  }
}

}  // namespace
}  // namespace trigon::draw
