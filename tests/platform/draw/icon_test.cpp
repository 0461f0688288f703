// Drawing icons and the shape builders behind them: tints, and rounded shapes of the right area.
#include "platform/draw/icon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/triangulate.h"

namespace trigon::draw {
namespace {

constexpr float kPi = 3.14159265f;

float area(const Polygon& p) {
  return std::abs(signedArea2(p)) / 2;
}

TEST(Icons, TintsMoveTowardsWhiteOrBlackAndKeepAlpha) {
  const Color base{0.2f, 0.4f, 0.6f, 0.5f};
  EXPECT_EQ(tinted(base, 0), base);
  EXPECT_EQ(tinted(base, 1), (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(tinted(base, -1), (Color{0, 0, 0, 0.5f}));
  const Color half = tinted(base, 0.5f);
  EXPECT_FLOAT_EQ(half.r, 0.6f);
  EXPECT_FLOAT_EQ(half.a, 0.5f);
}

TEST(Shapes, RoundedOutlinesKeepTheAreaOfTheShapeTheyRound) {
  // Four corners of radius r cut (4 - pi) r^2 from a rectangle.
  EXPECT_NEAR(area(roundedRect(0, 0, 10, 6, 2, 16)), 60 - (4 - kPi) * 4, 0.05f);
  // A radius beyond half the short side is clamped to a stadium.
  EXPECT_NEAR(area(roundedRect(0, 0, 10, 4, 9, 16)), 6 * 4 + kPi * 4, 0.05f);
  EXPECT_NEAR(area(circle({3, 3}, 2, 96)), kPi * 4, 0.02f);
  // A quarter ring.
  EXPECT_NEAR(area(arcBand({0, 0}, 1, 2, 0, 90, false, 200)), kPi * 3 / 4, 0.01f);
  // Round ends add one whole circle of the band's thickness.
  EXPECT_NEAR(area(arcBand({0, 0}, 1, 2, 0, 90, true, 200)), kPi * 3 / 4 + kPi * 0.25f, 0.02f);
  // Rounding a square's corners with radius r is the same as a rounded rectangle.
  const Polygon square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_NEAR(area(roundCorners(square, 1, 16)), 16 - (4 - kPi), 0.02f);
  // A tick drawn as one polygon has the area of its two strokes, less their overlap at the join.
  const Vec2 tick[] = {{0, 0}, {3, 3}, {9, -3}};
  const float strokes = 0.5f * (std::sqrt(18.0f) + std::sqrt(72.0f) + 0.5f);
  EXPECT_NEAR(area(thickPolyline(tick, 0.5f)), strokes, 0.1f);
}

}  // namespace
}  // namespace trigon::draw
