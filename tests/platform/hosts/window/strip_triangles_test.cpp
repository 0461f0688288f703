// Cutting fills into triangles with small bounding boxes for SDL's software renderer.
#include "platform/hosts/window/strip_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/platform/hosts/window/window_shapes.h"

namespace trigon::draw {
namespace {

using namespace testing;

// What SDL's software renderer visits for these triangles: their boxes at whole pixels.
double boxArea(const std::vector<Vec2>& corners, const std::vector<Triangle>& triangles) {
  // Adds up the box of each triangle, so pixels under overlapping boxes count once for each
  // triangle that visits them.
  double sum = 0;
  for (const Triangle& t : triangles) {
    // The box starts inside out, so the first corner sets all four sides.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int k : t) {
      x0 = std::min(x0, std::trunc(corners[std::size_t(k)].x));
      x1 = std::max(x1, std::trunc(corners[std::size_t(k)].x));
      y0 = std::min(y0, std::trunc(corners[std::size_t(k)].y));
      y1 = std::max(y1, std::trunc(corners[std::size_t(k)].y));
    }
    // A triangle whose corners share one whole column or row adds nothing: x of 5.2 and 5.9 both
    // truncate to 5.
    sum += double(x1 - x0) * double(y1 - y0);
  }
  return sum;
}

TEST(StripAcross, AWideButtonIsCutIntoTrianglesWithSmallBoxes) {
  // The start control's pill on a phone-sized window, and a panel.
  for (const std::vector<Vec2>& outline :
       {pill({270.3f, 622.6f}, 310, 96, 12), roundedRect({40.2f, 300.7f}, {460, 380}, 24, 6)}) {
    const std::vector<Triangle> earClipped = triangulate(outline);
    const std::vector<Triangle> strip = stripAcross(outline, {1, 1}, earClipped);
    // Stops here if the outline came back uncut, since the comparisons below would then measure
    // the ear clipping against itself.
    ASSERT_NE(strip, earClipped);
    EXPECT_EQ(strip.size(), earClipped.size());
    // signedArea2 is twice the area and its sign follows the winding, hence the halving and
    // std::abs.
    const double area = std::abs(signedArea2(outline)) / 2;
    // A triangle fills at most half of its box, so even an ideal cut comes to about twice the
    // area; 2.5 leaves a quarter more for slanted pieces.
    EXPECT_LT(boxArea(outline, strip), 2.5 * area);
    EXPECT_LT(boxArea(outline, strip), 0.5 * boxArea(outline, earClipped));
  }
}

// A refused outline gives back the very triangles passed in, in the same order, so a caller can
// draw the result either way.
TEST(StripAcross, CutsItCannotVouchForComeBackAsGiven) {
  const struct {
    const char* name;
    std::vector<Vec2> outline;
  } cases[] = {
      {"a house, whose upright rectangle SDL fills as one",
       {{20, 40}, {60, 10}, {100, 40}, {100, 100}, {20, 100}}},
      {"a concave arrow head", arrowHead({190, 60}, 150, 90)},
      {"a dot whose corners fold at whole pixels", circle({30.25f, 20.125f}, 3.25f, 12)},
  };
  for (const auto& c : cases) {
    const std::vector<Triangle> earClipped = triangulate(c.outline);
    EXPECT_EQ(stripAcross(c.outline, {1, 1}, earClipped), earClipped) << c.name;
  }
}

}  // namespace
}  // namespace trigon::draw
