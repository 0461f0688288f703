// Pieces grow one at a time from the lowest free cell, so every piece's lowest row holds its
// seed and nothing below it is still free; a cut that strands a fragment is abandoned.
#include "level/generator/partition.h"

#include <algorithm>
#include <cstdlib>

#include "level/puzzle/geometry.h"

namespace trigon::levelgen {
namespace {

using puzzle::Board;
using puzzle::Cell;

constexpr int kMinPiece = geometry::kMinTileCells;
constexpr int kMaxPiece = geometry::kMaxTileCells;
constexpr int kReach = geometry::kMaxTileColumnReach;

// A reference cell in the seed's row within reach of every cell, if there is one.
std::optional<Cell> referenceFor(const std::vector<Cell>& cells, int seedRow) {
  int lo = cells.front().col;
  int hi = lo;
  for (Cell cell : cells) {
    lo = std::min(lo, cell.col);
    hi = std::max(hi, cell.col);
  }
  std::optional<Cell> best;
  for (Cell cell : cells) {
    if (cell.row != seedRow || hi - cell.col > kReach || cell.col - lo > kReach) continue;
    // Prefer the most central candidate so the tile sits balanced in its tray slot.
    if (!best || std::abs(2 * cell.col - lo - hi) < std::abs(2 * best->col - lo - hi)) best = cell;
  }
  return best;
}

// Every free region must still be large enough to become a piece.
bool freeRegionsUsable(const Board& board, const std::vector<int>& owner) {
  std::vector<bool> seen(owner.size(), false);
  for (int start = 0; start < board.size(); ++start) {
    if (owner[start] >= 0 || seen[start]) continue;
    int size = 0;
    std::vector<int> stack{start};
    seen[start] = true;
    while (!stack.empty()) {
      const Cell cell = board.cells()[stack.back()];
      stack.pop_back();
      ++size;
      for (Cell next : puzzle::edgeNeighbours(cell)) {
        auto index = board.indexOf(next);
        if (index && owner[*index] < 0 && !seen[*index]) {
          seen[*index] = true;
          stack.push_back(*index);
        }
      }
    }
    if (size < kMinPiece) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<Piece>> cutBoard(const Board& board, const PieceSizes& sizes,
                                           Random& random) {
  std::vector<int> owner(board.size(), -1);
  std::vector<Piece> pieces;
  int freeCells = board.size();
  for (int p = 0; p < sizes.tiles; ++p) {
    const int after = sizes.tiles - p - 1;
    const int lo = std::max({sizes.minCells, kMinPiece, freeCells - after * kMaxPiece});
    const int hi = std::min({sizes.maxCells, kMaxPiece, freeCells - after * kMinPiece});
    if (lo > hi) return std::nullopt;
    const int target = after == 0 ? freeCells : random.between(lo, hi);
    if (target < kMinPiece || target > kMaxPiece) return std::nullopt;

    const int seed = static_cast<int>(std::find(owner.begin(), owner.end(), -1) - owner.begin());
    const int seedRow = board.cells()[seed].row;
    std::vector<Cell> cells{board.cells()[seed]};
    owner[seed] = p;
    while (static_cast<int>(cells.size()) < target) {
      // Candidates weighted by how many edges they share with the piece: compact pieces read
      // as shapes, stringy ones as noise.
      std::vector<int> candidates;
      for (Cell cell : cells) {
        for (Cell next : puzzle::edgeNeighbours(cell)) {
          auto index = board.indexOf(next);
          if (!index || owner[*index] >= 0) continue;
          std::vector<Cell> grown = cells;
          grown.push_back(next);
          if (!referenceFor(grown, seedRow)) continue;
          candidates.push_back(*index);
        }
      }
      if (candidates.empty()) return std::nullopt;
      const int chosen = random.pick(candidates);
      owner[chosen] = p;
      cells.push_back(board.cells()[chosen]);
    }
    freeCells -= target;
    if (!freeRegionsUsable(board, owner)) return std::nullopt;
    std::sort(cells.begin(), cells.end());
    pieces.push_back({cells, *referenceFor(cells, seedRow)});
  }
  return pieces;
}

}  // namespace trigon::levelgen
