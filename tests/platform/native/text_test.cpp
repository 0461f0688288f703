// Text on the Cairo canvas: the ink stays in the measured box at every alignment, and the
// measure follows the text's length, size and weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/native/cairo_canvas.h"
#include "platform/native/cairo_text.h"

namespace trigon::draw {
namespace {

struct Ink {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool any() const { return maxX >= 0; }
};

Ink inkOf(CairoCanvas& canvas) {
  Ink ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.pixel(x, y).a < 0.1f) continue;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

TEST(CairoText, InkLiesInTheMeasuredBoxForEachAlignment) {
  const std::string text = "Level 12";
  struct Case {
    HAlign align;
    float boxLeftFromAnchor;  // in widths of the measured box
  };
  for (Case c : {Case{HAlign::Left, 0}, Case{HAlign::Center, -0.5f}, Case{HAlign::Right, -1}}) {
    CairoCanvas canvas(400, 120);
    canvas.clear(Color{0, 0, 0, 0});
    const TextStyle style{40, Color{0, 0, 0, 1}, c.align, false};
    const Vec2 anchor{200, 60};
    const Vec2 size = canvas.measureText(text, style);
    canvas.drawText(text, anchor, style);
    const Ink ink = inkOf(canvas);
    ASSERT_TRUE(ink.any());
    const float left = anchor.x + c.boxLeftFromAnchor * size.x, top = anchor.y - size.y / 2;
    const int slack = 2;  // anti-aliasing reaches a pixel past the outline
    const std::string where = "alignment " + std::to_string(static_cast<int>(c.align));
    EXPECT_GE(ink.minX, left - slack) << where;
    EXPECT_LE(ink.maxX, left + size.x + slack) << where;
    EXPECT_GE(ink.minY, top - slack) << where;
    EXPECT_LE(ink.maxY, top + size.y + slack) << where;
    // The ink fills most of the box, so a box that is far too big fails too.
    EXPECT_GT(ink.maxX - ink.minX, 0.85f * size.x) << where;
    EXPECT_GT(ink.maxY - ink.minY, 0.55f * size.y) << where;
    // Capitals sit in the vertical middle of the anchor.
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0f, anchor.y, 0.1f * size.y) << where;
  }
}

TEST(CairoText, MeasureGrowsWithLengthSizeAndWeight) {
  CairoCanvas canvas(1, 1);
  const TextStyle small{16, {}, HAlign::Left, false};
  TextStyle large = small;
  large.sizePx = 32;
  TextStyle bold = small;
  bold.bold = true;

  float previous = 0;
  for (const char* text : {"", "W", "Wi", "Wide", "Wide text"}) {
    const float w = canvas.measureText(text, small).x;
    if (*text) {
      EXPECT_GT(w, previous) << text;
    }
    previous = w;
  }
  EXPECT_EQ(canvas.measureText("", small).x, 0);

  const Vec2 s = canvas.measureText("Diamonds 250", small);
  const Vec2 l = canvas.measureText("Diamonds 250", large);
  // Unhinted metrics: twice the size is twice the box.
  EXPECT_NEAR(l.x / s.x, 2.0f, 0.02f);
  EXPECT_NEAR(l.y / s.y, 2.0f, 0.02f);
  EXPECT_GT(canvas.measureText("Diamonds 250", bold).x, s.x);
}

TEST(CairoText, RasterisedLabelsAreWhiteCoverageWithTheAnchorInside) {
  const TextStyle style{24, Color{1, 0, 0, 1}, HAlign::Center, true};
  const TextImage image = rasteriseText("Play", style);
  ASSERT_GT(image.width, 0);
  ASSERT_EQ(image.argb.size(), static_cast<std::size_t>(image.width) * image.height);
  EXPECT_GE(image.width, image.advance);
  EXPECT_GT(image.anchorOffset.x, 0);
  EXPECT_NEAR(image.anchorOffset.y, image.height / 2.0f, 1);
  bool inked = false;
  for (std::uint32_t px : image.argb) {
    EXPECT_EQ(px & 0xffffffu, 0xffffffu);  // tinting happens when the host blits
    inked = inked || (px >> 24) > 128;
  }
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace trigon::draw
