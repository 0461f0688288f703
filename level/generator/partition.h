// Cutting a board into tiles that obey the tile rules, at random.
#pragma once

#include <optional>
#include <vector>

#include "level/generator/random.h"
#include "level/puzzle/board.h"

namespace trigon::levelgen {

struct PieceSizes {
  int tiles = 3;
  int minCells = 3;
  int maxCells = 8;
};

struct Piece {
  std::vector<puzzle::Cell> cells;  // board cells
  puzzle::Cell reference;           // in the piece's lowest row, within reach of every cell
};

// One cut of the whole board into exactly `sizes.tiles` pieces, or none if this attempt failed.
std::optional<std::vector<Piece>> cutBoard(const puzzle::Board& board, const PieceSizes& sizes,
                                           Random& random);

}  // namespace trigon::levelgen
