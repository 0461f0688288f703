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
  bool contains(Cell cell) const { return index_.contains(cell); }
  std::optional<int> indexOf(Cell cell) const;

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
  std::vector<Cell> cells_;  // sorted by row, then column: the solver fills them in this order
  std::map<Cell, int> index_;
  std::vector<Cell> duplicates_;
  std::optional<Cell> farCell_;
  int rowCount_ = 0;
};

}  // namespace trigon::puzzle
