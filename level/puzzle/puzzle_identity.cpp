// Normalised cell sets for comparing boards and puzzles.
#include "level/puzzle/puzzle_identity.h"

#include <algorithm>

#include "level/puzzle/board.h"
#include "platform/math/stable_sort_by_key.h"

namespace trigon::puzzle {
namespace {

// Moved so that the lowest row is 0 and the lowest column 0 or 1, orientations kept.
std::vector<Cell> normalised(std::vector<Cell> cells) {
  if (cells.empty()) return cells;
  int minRow = cells.front().row, minCol = cells.front().col;
  for (Cell c : cells) {
    minRow = std::min(minRow, c.row);
    minCol = std::min(minCol, c.col);
  }
  int dc = -minCol;
  if ((minRow + minCol) % 2 != 0) dc += 1;  // row and column moves of even sum keep parity
  for (Cell& c : cells) c = {c.row - minRow, c.col + dc};
  stableSortByKey(cells, [](const Cell& c) { return ordered(c.row, c.col); });
  return cells;
}

std::vector<Cell> mirrored(std::vector<Cell> cells) {
  for (Cell& c : cells) c.col = -c.col;
  return cells;
}

std::vector<std::vector<Cell>> tileKeys(const std::vector<TileRecord>& tiles, bool mirror) {
  std::vector<std::vector<Cell>> keys;
  for (const TileRecord& t : tiles) {
    const TileShape shape = t.shape();
    std::vector<Cell> cells = shape.cells();
    if (mirror) cells = mirrored(cells);
    // Each cell with its board orientation, as offsets from the lowest, leftmost one.
    ShapeRows rows;
    for (Cell c : cells) {
      if (c.row < 0) continue;
      if (int(rows.size()) <= c.row) rows.resize(std::size_t(c.row) + 1);
      rows[std::size_t(c.row)].push_back(c.col);
    }
    keys.push_back(TileShape(rows, shape.referenceUpright()).congruenceKey());
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

std::vector<Cell> outlineKey(const Layout& layout) {
  const Board board(layout);
  return std::min(normalised(board.cells()), normalised(mirrored(board.cells())));
}

PuzzleKey puzzleKey(const Layout& layout, const std::vector<TileRecord>& tiles) {
  const Board board(layout);
  PuzzleKey plain{normalised(board.cells()), tileKeys(tiles, false)};
  PuzzleKey mirror{normalised(mirrored(board.cells())), tileKeys(tiles, true)};
  return std::min(plain, mirror);
}

}  // namespace trigon::puzzle
