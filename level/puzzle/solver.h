// Exact-cover search: which places each tile can take, and the ways the tiles fill a board.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "level/puzzle/board.h"
#include "level/puzzle/records.h"
#include "level/puzzle/tile_shape.h"

namespace trigon::puzzle {

// Every board cell on which the tile's reference cell can lie with all of its cells on the
// board; a drop only translates, so the reference cell keeps its required orientation.
std::vector<Cell> placements(const Board& board, const TileShape& tile);

// Every search stops after this many nodes: a level that needs more cannot be decided, and a
// broken level file must not keep a tool or a test run busy for ever. The shipped levels need
// far fewer (levelcheck prints the largest share any of them uses).
constexpr std::int64_t kSearchBudget = 1'000'000;

struct SolveResult {
  std::optional<std::vector<Cell>> references;  // reference cell per tile, in tile order
  std::int64_t nodes = 0;                       // search nodes visited
  bool exhausted = false;                       // the budget ran out first: no answer either way
};

struct CountResult {
  std::int64_t count = 0;  // stops at the limit
  std::int64_t nodes = 0;
  bool exhausted = false;  // the budget ran out first: `count` is only a lower bound
};

// One arrangement of all tiles that covers every board cell exactly once. With `firstAt`, the
// first tile must have its reference cell there.
SolveResult solve(const Board& board, const std::vector<TileShape>& tiles,
                  std::optional<Cell> firstAt = std::nullopt, std::int64_t budget = kSearchBudget);

// Arrangements that differ only by swapping interchangeable tiles count once.
CountResult countSolutions(const Board& board, const std::vector<TileShape>& tiles,
                           std::int64_t limit, std::int64_t budget = kSearchBudget);

// A full solution for a level, with its first tile at the recorded hint place when any
// solution allows that, else any solution. `exhausted`, when given, tells a search that ran out
// of budget from a level without a solution.
std::optional<std::vector<Cell>> solveLevel(const Layout& layout,
                                            const std::vector<TileRecord>& tiles,
                                            bool* exhausted = nullptr);

}  // namespace trigon::puzzle
