// Exact cover on bit masks: always fill the lowest free cell, trying each kind of tile that
// can cover it; interchangeable tiles form one kind so their swaps are never revisited.
#include "level/puzzle/solver.h"

#include <map>

#include "level/puzzle/hint_place.h"

namespace trigon::puzzle {
namespace {

struct Placement {
  Cell reference;
  CellMask mask;
};

std::vector<Placement> maskedPlacements(const Board& board, const TileShape& tile) {
  std::vector<Placement> found;
  if (!board.fitsMask() || board.farCell() || tile.size() == 0 || tile.farCell()) return found;
  for (Cell reference : board.cells()) {
    if (isUpright(reference) != tile.referenceUpright()) continue;
    CellMask mask;
    bool fits = true;
    for (Cell offset : tile.cells()) {
      auto index = board.indexOf({reference.row + offset.row, reference.col + offset.col});
      if (!index) {
        fits = false;
        break;
      }
      mask.set(*index);
    }
    if (fits) found.push_back({reference, mask});
  }
  return found;
}

class Search {
 public:
  Search(const Board& board, const std::vector<TileShape>& tiles) : board_(board) {
    std::map<std::vector<Cell>, int> kindOf;
    for (int t = 0; t < static_cast<int>(tiles.size()); ++t) {
      auto [entry, added] = kindOf.emplace(tiles[t].congruenceKey(), kinds_.size());
      if (added) {
        Kind& kind = kinds_.emplace_back();
        kind.byCell.resize(board.size());
        for (const Placement& placement : maskedPlacements(board, tiles[t])) {
          const int index = static_cast<int>(kind.placements.size());
          kind.placements.push_back(placement);
          for (int cell = 0; cell < board.size(); ++cell) {
            if (placement.mask.test(cell)) kind.byCell[cell].push_back(index);
          }
        }
      }
      kinds_[entry->second].tiles.push_back(t);
      anchors_.push_back(tiles[t].cells().empty() ? Cell{} : tiles[t].cells().front());
      if (added) kinds_[entry->second].anchor = anchors_.back();
      cellsInTiles_ += tiles[t].size();
    }
    tileCount_ = static_cast<int>(tiles.size());
  }

  // Takes one tile of `tile`'s kind out of the search, fixed at `reference`.
  bool pin(int tile, Cell reference) {
    for (Kind& kind : kinds_) {
      if (kind.tiles.empty() || kind.tiles.front() != tile) continue;
      for (const Placement& placement : kind.placements) {
        if (placement.reference == reference) {
          kind.pinned = placement;
          covered_ = placement.mask;
          return true;
        }
      }
    }
    return false;
  }

  std::int64_t run(std::int64_t limit, bool keepFirst, std::int64_t budget) {
    limit_ = limit;
    budget_ = budget;
    keepFirst_ = keepFirst;
    if (!board_.fitsMask() || board_.farCell() || cellsInTiles_ != board_.size()) {
      nodes_ = 1;
      return 0;
    }
    for (Kind& kind : kinds_)
      kind.left = static_cast<int>(kind.tiles.size()) - (kind.pinned ? 1 : 0);
    full_ = board_.full();
    found_ = 0;
    visit(covered_);
    return found_;
  }

  std::int64_t nodes() const { return nodes_; }
  bool exhausted() const { return exhausted_; }

  // Each tile's own reference cell. A kind's places are worked out for its first tile; another
  // tile of the kind may name its cells from another reference cell ([[0,-2,-1]] and [[0,2,1]]
  // are one strip), so its reference is moved by the difference of the two first cells.
  std::vector<Cell> references() const {
    std::vector<Cell> out(tileCount_);
    for (const Kind& kind : kinds_) {
      std::size_t next = 0;
      auto give = [&](const Placement& placement) {
        const int tile = kind.tiles[next++];
        const Cell shift{kind.anchor.row - anchors_[tile].row,
                         kind.anchor.col - anchors_[tile].col};
        out[tile] = {placement.reference.row + shift.row, placement.reference.col + shift.col};
      };
      if (kind.pinned) give(*kind.pinned);
      for (int used : kind.firstUsed) give(kind.placements[used]);
    }
    return out;
  }

 private:
  struct Kind {
    std::vector<int> tiles;  // tile indices of this kind, in tile order
    std::vector<Placement> placements;
    std::vector<std::vector<int>> byCell;  // placements covering each cell
    std::optional<Placement> pinned;
    int left = 0;
    std::vector<int> used;       // the branch being searched
    std::vector<int> firstUsed;  // the first complete solution
    Cell anchor;                 // the first tile's lowest cell, as an offset from its reference
  };

  void visit(const CellMask& covered) {
    if (nodes_ >= budget_) {
      exhausted_ = true;
      return;
    }
    ++nodes_;
    if (covered == full_) {
      if (++found_ == 1 && keepFirst_) {
        for (Kind& kind : kinds_) kind.firstUsed = kind.used;
      }
      return;
    }
    const int cell = covered.firstClear();
    for (Kind& kind : kinds_) {
      if (kind.left == 0) continue;
      for (int index : kind.byCell[cell]) {
        const CellMask& mask = kind.placements[index].mask;
        if (covered.intersects(mask)) continue;
        CellMask next = covered;
        next |= mask;
        --kind.left;
        kind.used.push_back(index);
        visit(next);
        kind.used.pop_back();
        ++kind.left;
        if (found_ >= limit_ || exhausted_) return;
      }
    }
  }

  const Board& board_;
  std::vector<Kind> kinds_;
  std::vector<Cell> anchors_;  // per tile: its lowest cell as an offset from its reference
  int tileCount_ = 0;
  int cellsInTiles_ = 0;
  CellMask covered_;
  CellMask full_;
  std::int64_t limit_ = 1;
  std::int64_t budget_ = kSearchBudget;
  bool exhausted_ = false;
  bool keepFirst_ = false;
  std::int64_t found_ = 0;
  std::int64_t nodes_ = 0;
};

}  // namespace

std::vector<Cell> placements(const Board& board, const TileShape& tile) {
  std::vector<Cell> references;
  for (const Placement& placement : maskedPlacements(board, tile)) {
    references.push_back(placement.reference);
  }
  return references;
}

SolveResult solve(const Board& board, const std::vector<TileShape>& tiles,
                  std::optional<Cell> firstAt, std::int64_t budget) {
  Search search(board, tiles);
  SolveResult result;
  if (firstAt && (tiles.empty() || !search.pin(0, *firstAt))) return result;
  if (search.run(1, true, budget) > 0) result.references = search.references();
  result.nodes = search.nodes();
  result.exhausted = search.exhausted();
  return result;
}

CountResult countSolutions(const Board& board, const std::vector<TileShape>& tiles,
                           std::int64_t limit, std::int64_t budget) {
  Search search(board, tiles);
  CountResult result;
  result.count = search.run(limit, false, budget);
  result.nodes = search.nodes();
  result.exhausted = search.exhausted();
  return result;
}

std::optional<std::vector<Cell>> solveLevel(const Layout& layout,
                                            const std::vector<TileRecord>& tiles, bool* exhausted) {
  const Board board(layout);
  std::vector<TileShape> shapes;
  for (const TileRecord& tile : tiles) shapes.push_back(tile.shape());
  if (exhausted) *exhausted = false;
  if (!tiles.empty()) {
    if (auto hint = hintCell(layout, {tiles.front().hintX, tiles.front().hintY})) {
      SolveResult pinned = solve(board, shapes, *hint);
      if (pinned.references) return pinned.references;
    }
  }
  SolveResult any = solve(board, shapes);
  if (exhausted) *exhausted = any.exhausted;
  return any.references;
}

}  // namespace trigon::puzzle
