// Cells of the triangular lattice: address, orientation and edge neighbours.
#pragma once

#include <compare>
#include <vector>

namespace trigon::puzzle {

// Row 0 is the bottom row; columns are half a cell width apart.
struct Cell {
  int row = 0;
  int col = 0;
  auto operator<=>(const Cell&) const = default;
};

// An upright cell has its apex up and its horizontal edge at the bottom.
constexpr bool isUpright(int row, int col) {
  return ((row + col) % 2 + 2) % 2 == 0;
}
constexpr bool isUpright(Cell cell) {
  return isUpright(cell.row, cell.col);
}

// The three cells sharing an edge with `cell`: both row neighbours, and the cell below an
// upright cell or above a turned one.
inline std::vector<Cell> edgeNeighbours(Cell cell) {
  const int vertical = isUpright(cell) ? cell.row - 1 : cell.row + 1;
  return {{cell.row, cell.col - 1}, {cell.row, cell.col + 1}, {vertical, cell.col}};
}

}  // namespace trigon::puzzle
