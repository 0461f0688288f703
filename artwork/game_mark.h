// The game's mark: one big upright triangle made of four small ones in tile colours, as on the
// menu, the splash and the desktop icon. Header-only so the icon maker can draw it too.
#pragma once
#include <array>
#include <cstdint>

#include "level/puzzle/palette.h"
#include "platform/math/vec.h"

namespace trigon::mark {

struct MarkCell {
  std::array<Vec2, 3> corners;  // y up, the mark's centre at the origin
  std::uint32_t colour;         // 0xRRGGBB
};

// Width and height of the whole mark for `side` = 1 (an equilateral triangle).
inline constexpr float kHeight = 0.8660254f;

// The four cells of a mark whose big triangle has the side `side`, centred on the origin (the
// centre of its bounding box). The middle cell points down, so the big triangle reads as
// four tiles fitted together, the game in one picture.
inline std::array<MarkCell, 4> markCells(float side) {
  const float h = side * kHeight;
  const Vec2 bl{-side / 2, -h / 2}, br{side / 2, -h / 2}, top{0, h / 2};
  const Vec2 ml{-side / 4, 0}, mr{side / 4, 0}, mb{0, -h / 2};
  return {{
      {{bl, mb, ml}, puzzle::tileColour(1)},   // mustard, lower left
      {{mb, br, mr}, puzzle::tileColour(2)},   // sky blue, lower right
      {{ml, mr, top}, puzzle::tileColour(3)},  // green, the top
      {{ml, mb, mr}, puzzle::tileColour(4)},   // yellow, the middle (points down)
  }};
}

}  // namespace trigon::mark
