// The hint place of a level: lattice coordinates of the board cell under the first tile.
#pragma once

#include <optional>

#include "level/puzzle/lattice.h"
#include "level/puzzle/layout.h"

namespace trigon::puzzle {

struct HintPlace {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const HintPlace&) const = default;
};

struct WorldPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The coordinates the authoring tool records for `cell` on a board of `rowCount` rows: they are
// quotients of world positions, so row values carry the board's start offset.
HintPlace hintPlace(int rowCount, Cell cell);
inline HintPlace hintPlace(const Layout& layout, Cell cell) {
  return hintPlace(static_cast<int>(layout.size()), cell);
}

// Where the game shows the hint tile's reference cell.
WorldPoint hintWorldPosition(HintPlace place);

// The board cell a recorded hint place names, if any lies within rounding distance.
std::optional<Cell> hintCell(const Layout& layout, HintPlace place);

}  // namespace trigon::puzzle
