// Board indexing and its connectivity test.
#include "level/puzzle/board.h"

#include <algorithm>

#include "platform/math/flags.h"
#include "platform/math/stable_sort_by_key.h"

namespace trigon::puzzle {

// Turns a layout's rows of columns into a sorted list of distinct cells, whose positions are the
// cell indices used by the map, the grid and the masks. The constructor fills these lookups once
// and nothing here changes them later. isConnected floods outwards from cell 0 through indexOf,
// and full sets one bit per index.
Board::Board(const Layout& layout) : rowCount_(static_cast<int>(layout.size())) {
  for (int r = 0; r < rowCount_; ++r) {
    for (int c : layout[r]) {
      if (withinCoordinateLimit({r, c}))
        cells_.push_back({r, c});
      else if (!farCell_)
        farCell_ = Cell{r, c};
    }
  }
  // Sorting brings equal cells together, which the duplicate scan and std::unique below both need,
  // as they compare neighbours only.
  stableSortByKey(cells_, [](const Cell& c) { return ordered(c.row, c.col); });
  for (std::size_t i = 1; i < cells_.size(); ++i) {
    // A cell listed three times matches its neighbour twice; comparing with the last recorded
    // duplicate keeps it to one entry.
    if (cells_[i] == cells_[i - 1] && (duplicates_.empty() || duplicates_.back() != cells_[i])) {
      duplicates_.push_back(cells_[i]);
    }
  }
  cells_.erase(std::unique(cells_.begin(), cells_.end()), cells_.end());
  for (int i = 0; i < size(); ++i) index_.emplace(cells_[i], i);
  if (cells_.empty()) return;
  constexpr long long kMaxGridCells = 4096;
  int minCol = cells_.front().col, maxCol = minCol;
  for (Cell c : cells_) {
    minCol = std::min(minCol, c.col);
    maxCol = std::max(maxCol, c.col);
  }
  const long long rows = (long long)cells_.back().row - cells_.front().row + 1;
  const long long cols = (long long)maxCol - minCol + 1;
  // A widely spread board, say 100 rows by 50 columns or 5000 positions, leaves grid_ empty, and
  // indexOf then falls back to the map.
  if (rows * cols > kMaxGridCells) return;
  gridOrigin_ = {cells_.front().row, minCol};
  gridRows_ = int(rows);
  gridColumns_ = int(cols);
  grid_.assign(std::size_t(rows * cols), -1);
  for (int i = 0; i < size(); ++i)
    grid_[std::size_t((cells_[i].row - gridOrigin_.row) * gridColumns_ +
                      (cells_[i].col - gridOrigin_.col))] = i;
}

std::optional<int> Board::indexInMap(Cell cell) const {
  auto found = index_.find(cell);
  if (found == index_.end()) return std::nullopt;
  return found->second;
}

bool Board::isConnected() const {
  if (cells_.empty()) return true;
  Flags seen(cells_.size(), false);
  std::vector<int> stack{0};
  seen[0] = true;
  int reached = 1;
  while (!stack.empty()) {
    const Cell cell = cells_[stack.back()];
    stack.pop_back();
    for (Cell next : edgeNeighbours(cell)) {
      auto index = indexOf(next);
      if (index && !seen[*index]) {
        // Marked when pushed, not when popped, so a cell reached from two sides is counted once.
        seen[*index] = true;
        ++reached;
        stack.push_back(*index);
      }
    }
  }
  return reached == size();
}

CellMask Board::full() const {
  CellMask mask;
  // Capped because an index of 128 or more lies outside the mask's two words.
  for (int i = 0; i < std::min(size(), CellMask::kCapacity); ++i) mask.set(i);
  return mask;
}

}  // namespace trigon::puzzle
