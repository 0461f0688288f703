// The game's icons: every one stays inside its button and is drawn.
#include "artwork/icons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/draw/triangulate.h"
#include "platform/native/cairo_canvas.h"

namespace trigon::draw {
namespace {

// Checks each icon first as geometry in a unit box centred on the origin, then as pixels on a
// transparent canvas larger than the target rect, so that stray ink has somewhere to show. The
// area is half the doubled signed area without its sign, so the winding order of a part does not
// matter.
float area(const Polygon& p) {
  return std::abs(signedArea2(p)) / 2;
}

TEST(Icons, EveryIconFitsItsUnitBoxAndDrawsOnlyInsideItsRect) {
  for (IconId id : kAllIcons) {
    const std::string name(iconName(id));
    const Icon icon = makeIcon(id);
    ASSERT_FALSE(icon.empty()) << name;
    for (const IconPart& part : icon) {
      ASSERT_GE(part.points.size(), 3u) << name;
      if (part.filled) {
        EXPECT_GT(area(part.points), 1e-3f) << name;
      }
      // A stroke spreads half its width to either side of the outline: at width 0.1 the points may
      // reach only 0.45.
      const float reach = 0.5f - part.strokeWidth / 2;
      for (Vec2 p : part.points) {
        EXPECT_LE(std::abs(p.x), reach) << name;
        EXPECT_LE(std::abs(p.y), reach) << name;
      }
    }

    CairoCanvas canvas(120, 120);
    canvas.clear(Color{0, 0, 0, 0});
    drawIcon(canvas, id, {30, 40, 60, 40}, Color{0, 0, 0, 1});  // a wide rect: fit its height
    int inked = 0, outside = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) {
        if (canvas.pixel(x, y).a < 0.05f) continue;
        ++inked;
        // The 60 by 40 rect holds a centred square from 40 to 80 both ways; a pixel more on each
        // side is allowed for soft edges.
        if (x < 39 || x > 81 || y < 39 || y > 81) ++outside;
      }
    }
    EXPECT_GT(inked, 100) << name;
    EXPECT_EQ(outside, 0) << name;
  }
}

}  // namespace
}  // namespace trigon::draw
