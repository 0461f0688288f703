// The set of cells of one board, indexed so that the solver can work on bit masks.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "level/puzzle/cell_mask.h"
#include "level/puzzle/lattice.h"
#include "level/puzzle/layout.h"

namespace trigon::puzzle {

class Board {
 public:
  Board() = default;
  explicit Board(const Layout& layout);

  const std::vector<Cell>& cells() const { return cells_; }
  int size() const { return static_cast<int>(cells_.size()); }
  int rowCount() const { return rowCount_; }
  bool contains(Cell cell) const { return indexOf(cell).has_value(); }
  std::optional<int> indexOf(Cell cell) const {
    if (grid_.empty()) return indexInMap(cell);
    // Cells beyond the coordinate limit are never on a board; the differences below stay small.
    if (!withinCoordinateLimit(cell)) return std::nullopt;
    const int r = cell.row - gridOrigin_.row, c = cell.col - gridOrigin_.col;
    if (r < 0 || r >= gridRows_ || c < 0 || c >= gridColumns_) return std::nullopt;
    const int i = grid_[std::size_t(r * gridColumns_ + c)];
    if (i < 0) return std::nullopt;
    return i;
  }

  // Cells listed more than once in the layout (the board keeps one of each).
  const std::vector<Cell>& duplicates() const { return duplicates_; }
  // The first layout cell beyond the coordinate limit; such cells are not on the board, and a
  // board that had any cannot be solved.
  const std::optional<Cell>& farCell() const { return farCell_; }
  // True when every cell can be reached from every other across shared edges.
  bool isConnected() const;
  // Boards beyond the mask capacity cannot be solved.
  bool fitsMask() const { return size() <= CellMask::kCapacity; }
  CellMask full() const;

 private:
  std::optional<int> indexInMap(Cell cell) const;
  std::vector<Cell> cells_;  // sorted by row, then column: the solver fills them in this order
  std::map<Cell, int> index_;
  // The same index as a grid over the cells' bounding box, for the boards small enough: the
  // generator and the solver look cells up millions of times.
  std::vector<int> grid_;  // -1: no cell there
  Cell gridOrigin_;
  int gridColumns_ = 0;
  int gridRows_ = 0;
  std::vector<Cell> duplicates_;
  std::optional<Cell> farCell_;
  int rowCount_ = 0;
};

}  // namespace trigon::puzzle
