// Outlines like the ones the game's screens fill, for the window canvas's tests.
#pragma once
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/math/vec.h"

namespace trigon::draw::testing {

// A button's pill: two half circles of `perEnd` steps joined by straight runs.
inline std::vector<Vec2> pill(Vec2 centre, float width, float height, int perEnd) {
  std::vector<Vec2> out;
  const float r = height / 2, run = width / 2 - r;
  for (int end = 0; end < 2; ++end) {
    const float side = end == 0 ? 1.0f : -1.0f;
    for (int i = 0; i <= perEnd; ++i) {
      const float a = std::numbers::pi_v<float> * (float(i) / float(perEnd) - 0.5f);
      out.push_back({centre.x + side * (run + r * std::cos(a)), centre.y + side * r * std::sin(a)});
    }
  }
  return out;
}

// A panel: a rectangle with corners rounded in `perCorner` steps.
inline std::vector<Vec2> roundedRect(Vec2 topLeft, Vec2 size, float radius, int perCorner) {
  std::vector<Vec2> out;
  const Vec2 centres[] = {{topLeft.x + size.x - radius, topLeft.y + radius},
                          {topLeft.x + size.x - radius, topLeft.y + size.y - radius},
                          {topLeft.x + radius, topLeft.y + size.y - radius},
                          {topLeft.x + radius, topLeft.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= perCorner; ++i) {
      const float a =
          std::numbers::pi_v<float> / 2 * (float(corner - 1) + float(i) / float(perCorner));
      out.push_back(
          {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return out;
}

inline std::vector<Vec2> circle(Vec2 centre, float radius, int steps) {
  std::vector<Vec2> out;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * float(i) / float(steps);
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

// A concave outline: an arrow head pointing right, its notch on the left.
inline std::vector<Vec2> arrowHead(Vec2 tip, float length, float height) {
  return {tip,
          {tip.x - length, tip.y + height / 2},
          {tip.x - length * 0.8f, tip.y + height * 0.1f},
          {tip.x - length * 0.55f, tip.y},
          {tip.x - length * 0.8f, tip.y - height * 0.1f},
          {tip.x - length, tip.y - height / 2}};
}

inline std::vector<Vec2> offset(std::vector<Vec2> outline, Vec2 by) {
  for (Vec2& p : outline) p = p + by;
  return outline;
}

}  // namespace trigon::draw::testing
