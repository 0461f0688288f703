// Hint place arithmetic in single precision, step for step as the authoring tool records it.
#include "level/puzzle/hint_place.h"

#include <cmath>

#include "level/puzzle/geometry.h"

namespace trigon::puzzle {

using namespace trigon::geometry;

// Turns a cell into world coordinates and back into lattice units, so y is the row plus twice the
// start offset: row 1 of 5 rows gives y = -3. hintCell inverts this by trying the board's cells.
HintPlace hintPlace(int rowCount, Cell cell) {
  const float worldX = kOriginX + kXOffset * static_cast<float>(cell.col);
  const float worldY = (kOriginY + static_cast<float>(startOffsetForRows(rowCount))) +
                       kYOffset * static_cast<float>(cell.row);
  return {(worldX - kOriginX) / kXOffset, (worldY - kOriginY) / kYOffset};
}

WorldPoint hintWorldPosition(HintPlace place) {
  return {place.x * kXOffset + kOriginX, place.y * kYOffset + kOriginY};
}

std::optional<Cell> hintCell(const Layout& layout, HintPlace place) {
  // Neighbouring places differ by about 1 in x or y, so this absorbs rounding without confusing
  // two cells.
  constexpr float kTolerance = 1e-3f;
  const int rows = static_cast<int>(layout.size());
  for (int r = 0; r < rows; ++r) {
    for (int c : layout[r]) {
      const HintPlace expected = hintPlace(rows, {r, c});
      if (std::fabs(expected.x - place.x) < kTolerance &&
          std::fabs(expected.y - place.y) < kTolerance) {
        return Cell{r, c};
      }
    }
  }
  return std::nullopt;
}

}  // namespace trigon::puzzle
