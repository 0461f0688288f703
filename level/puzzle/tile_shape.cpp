// Tile shape normalisation and the shape rules a playable tile obeys.
#include "level/puzzle/tile_shape.h"

#include <algorithm>
#include <cstdlib>

#include "platform/math/flags.h"
#include "platform/math/stable_sort_by_key.h"

namespace trigon::puzzle {

// Turns a tile's rows into a sorted list of distinct cell offsets from its reference cell and
// answers shape questions about it. The constructor does the sorting; the binary searches in
// hasReferenceCell and isConnected and the anchor in congruenceKey depend on it. Repeated cells
// are dropped but noted in repeats_, and cells beyond the coordinate limit are left out, with the
// first one kept in farCell_.
TileShape::TileShape(const ShapeRows& rows, bool referenceUpright)
    : referenceUpright_(referenceUpright) {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c : rows[r]) {
      if (withinCoordinateLimit({r, c}))
        cells_.push_back({r, c});
      else if (!farCell_)
        farCell_ = Cell{r, c};
    }
  }
  stableSortByKey(cells_, [](const Cell& c) { return ordered(c.row, c.col); });
  const auto end = std::unique(cells_.begin(), cells_.end());
  // Must come before the erase, which invalidates `end`.
  repeats_ = end != cells_.end();
  cells_.erase(end, cells_.end());
}

bool TileShape::hasReferenceCell() const {
  return std::binary_search(cells_.begin(), cells_.end(), Cell{0, 0});
}

int TileShape::reach() const {
  int reach = 0;
  for (Cell cell : cells_) reach = std::max(reach, std::abs(cell.col));
  return reach;
}

bool TileShape::isConnected() const {
  if (cells_.empty()) return true;
  Flags seen(cells_.size(), false);
  std::vector<std::size_t> stack{0};
  seen[0] = true;
  std::size_t reached = 1;
  while (!stack.empty()) {
    const Cell cell = cells_[stack.back()];
    stack.pop_back();
    // A triangle has one neighbour above or below: an upright one meets the row beneath, a turned
    // one the row above.
    const int vertical = cellUpright(cell) ? cell.row - 1 : cell.row + 1;
    for (Cell next :
         {Cell{cell.row, cell.col - 1}, Cell{cell.row, cell.col + 1}, Cell{vertical, cell.col}}) {
      auto found = std::lower_bound(cells_.begin(), cells_.end(), next);
      if (found == cells_.end() || *found != next) continue;
      const auto index = static_cast<std::size_t>(found - cells_.begin());
      if (!seen[index]) {
        // Marked when pushed, so no cell is counted twice in `reached`.
        seen[index] = true;
        ++reached;
        stack.push_back(index);
      }
    }
  }
  return reached == cells_.size();
}

std::vector<Cell> TileShape::congruenceKey() const {
  // Offsets from the first cell plus that cell's board orientation: a drop only translates a
  // tile and keeps orientations, so tiles with equal keys are interchangeable.
  std::vector<Cell> key;
  if (cells_.empty()) return key;
  const Cell anchor = cells_.front();
  // Orientation goes in first, so equal offsets on an upright and a turned anchor give different
  // keys. With the same reference orientation, [[0,-2,-1]] and [[0,2,1]] both become column
  // offsets 0, 1, 2 and share a key.
  key.push_back({cellUpright(anchor) ? 1 : 0, 0});
  for (Cell cell : cells_) key.push_back({cell.row - anchor.row, cell.col - anchor.col});
  return key;
}

}  // namespace trigon::puzzle
