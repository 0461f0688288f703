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

// Rows and columns lie within ±kCoordinateLimit: far beyond any board, and small enough that
// sums, differences and neighbours of cells never overflow. Boards and tiles set cells beyond
// it aside before doing any arithmetic with them.
inline constexpr int kCoordinateLimit = 10000;
constexpr bool withinCoordinateLimit(Cell cell) {
  return cell.row >= -kCoordinateLimit && cell.row <= kCoordinateLimit &&
         cell.col >= -kCoordinateLimit && cell.col <= kCoordinateLimit;
}

// An upright cell has its apex up and its horizontal edge at the bottom: row + col is even,
// tested without forming the sum.
constexpr bool isUpright(int row, int col) {
  return (row % 2 == 0) == (col % 2 == 0);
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
