// A rigid tile: its cells relative to the reference cell and the orientation it needs.
#pragma once

#include <optional>
#include <vector>

#include "level/puzzle/lattice.h"

namespace trigon::puzzle {

// Rows of column offsets, row 0 being the tile's lowest row, as stored in the solution file.
using ShapeRows = std::vector<std::vector<int>>;

class TileShape {
 public:
  TileShape() = default;
  // `referenceUpright`: the reference cell must lie on an upright board cell (InitRot 0).
  TileShape(const ShapeRows& rows, bool referenceUpright);

  const std::vector<Cell>& cells() const { return cells_; }  // offsets, sorted, no repeats
  int size() const { return static_cast<int>(cells_.size()); }
  bool referenceUpright() const { return referenceUpright_; }
  bool hasReferenceCell() const;  // the offset (0, 0) is one of the cells
  bool hasRepeats() const { return repeats_; }
  // The first offset beyond the coordinate limit; such offsets are left out of cells(), and a
  // tile that had any fits nowhere.
  const std::optional<Cell>& farCell() const { return farCell_; }
  int reach() const;  // the largest |column offset|
  // Connectivity across shared edges, with each cell turned the way it lies on the board.
  bool isConnected() const;
  // Whether the offset cell lies upright once the tile is on the board.
  bool cellUpright(Cell offset) const { return isUpright(offset) == referenceUpright_; }

  // Equal keys mean the two tiles cover the same cells wherever they are dropped.
  std::vector<Cell> congruenceKey() const;

 private:
  std::vector<Cell> cells_;
  bool referenceUpright_ = true;
  bool repeats_ = false;
  std::optional<Cell> farCell_;
};

}  // namespace trigon::puzzle
