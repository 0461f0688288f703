// Pieces grow one at a time from the lowest free cell, so every piece's lowest row holds its
// seed and nothing below it is still free; a cut that strands a fragment is abandoned.
#include "level/generator/partition.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "level/puzzle/geometry.h"
#include "platform/math/stable_sort_by_key.h"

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

// Edge neighbours of every board cell by index (-1: none), worked out once per cut: a cut
// looks them up thousands of times.
using Neighbours = std::vector<std::array<int, 3>>;

Neighbours neighboursOf(const Board& board) {
  Neighbours out(std::size_t(board.size()));
  for (int i = 0; i < board.size(); ++i) {
    const auto next = puzzle::edgeNeighbours(board.cells()[std::size_t(i)]);
    for (int k = 0; k < 3; ++k)
      out[std::size_t(i)][std::size_t(k)] = board.indexOf(next[std::size_t(k)]).value_or(-1);
  }
  return out;
}

// Every free region must still be large enough to become a piece.
bool freeRegionsUsable(const Neighbours& neighbours, const std::vector<int>& owner,
                       std::vector<char>& seen, std::vector<int>& stack) {
  seen.assign(owner.size(), 0);
  for (std::size_t start = 0; start < owner.size(); ++start) {
    if (owner[start] >= 0 || seen[start]) continue;
    int size = 0;
    stack.assign(1, int(start));
    seen[start] = 1;
    while (!stack.empty()) {
      const int cell = stack.back();
      stack.pop_back();
      ++size;
      for (int next : neighbours[std::size_t(cell)]) {
        if (next >= 0 && owner[std::size_t(next)] < 0 && !seen[std::size_t(next)]) {
          seen[std::size_t(next)] = 1;
          stack.push_back(next);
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
  // A piece that cannot grow to its size, or strands a fragment, is grown again a few times
  // before the whole cut is given up: most failures are one unlucky piece.
  constexpr int kPieceTries = 6;
  const Neighbours neighbours = neighboursOf(board);
  const std::vector<Cell>& at = board.cells();
  std::vector<int> owner(board.size(), -1);
  std::vector<Piece> pieces;
  std::vector<int> taken, candidates, stack;
  std::vector<char> seen;
  int freeCells = board.size();
  for (int p = 0; p < sizes.tiles; ++p) {
    const int after = sizes.tiles - p - 1;
    const int lo = std::max({sizes.minCells, kMinPiece, freeCells - after * kMaxPiece});
    const int hi = std::min({sizes.maxCells, kMaxPiece, freeCells - after * kMinPiece});
    if (lo > hi) return std::nullopt;
    const int seed = static_cast<int>(std::find(owner.begin(), owner.end(), -1) - owner.begin());
    const int seedRow = at[std::size_t(seed)].row;
    bool grown = false;
    for (int attempt = 0; attempt < kPieceTries && !grown; ++attempt) {
      const int target = after == 0 ? freeCells : random.between(lo, hi);
      if (target < kMinPiece || target > kMaxPiece) return std::nullopt;
      taken.assign(1, seed);
      owner[std::size_t(seed)] = p;
      int least = at[std::size_t(seed)].col, most = least;
      bool stuck = false;
      while (static_cast<int>(taken.size()) < target) {
        // Candidates weighted by how many edges they share with the piece: compact pieces
        // read as shapes, stringy ones as noise. A candidate must leave some cell of the
        // seed's row within reach of every cell, to be the reference cell.
        candidates.clear();
        for (int cell : taken) {
          for (int next : neighbours[std::size_t(cell)]) {
            if (next < 0 || owner[std::size_t(next)] >= 0) continue;
            const Cell c = at[std::size_t(next)];
            const int newLeast = std::min(least, c.col), newMost = std::max(most, c.col);
            bool reachable =
                c.row == seedRow && newMost - c.col <= kReach && c.col - newLeast <= kReach;
            for (std::size_t k = 0; k < taken.size() && !reachable; ++k) {
              const Cell r = at[std::size_t(taken[k])];
              reachable =
                  r.row == seedRow && newMost - r.col <= kReach && r.col - newLeast <= kReach;
            }
            if (reachable) candidates.push_back(next);
          }
        }
        if (candidates.empty()) {
          stuck = true;
          break;
        }
        const int chosen = random.pick(candidates);
        owner[std::size_t(chosen)] = p;
        taken.push_back(chosen);
        least = std::min(least, at[std::size_t(chosen)].col);
        most = std::max(most, at[std::size_t(chosen)].col);
      }
      if (!stuck && freeRegionsUsable(neighbours, owner, seen, stack)) {
        grown = true;
        freeCells -= target;
      } else {
        for (int index : taken) owner[std::size_t(index)] = -1;
      }
    }
    if (!grown) return std::nullopt;
    std::vector<Cell> cells;
    for (int index : taken) cells.push_back(at[std::size_t(index)]);
    stableSortByKey(cells, [](const Cell& c) { return ordered(c.row, c.col); });
    pieces.push_back({cells, *referenceFor(cells, seedRow)});
  }
  return pieces;
}

}  // namespace trigon::levelgen
