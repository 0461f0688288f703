// Tries outlines in random order; for each, sizes the board to the plan, cuts it many times and
// keeps the cut the solver finds hardest among the first few that have a single solution.
#include "level/generator/level_maker.h"

#include <algorithm>
#include <cstdlib>

#include "level/generator/partition.h"
#include "level/generator/silhouettes.h"
#include "level/puzzle/board.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/solver.h"

namespace trigon::levelgen {
namespace {

using puzzle::Board;
using puzzle::Cell;
using puzzle::LevelRecord;
using puzzle::TileRecord;
using puzzle::TileShape;

TileRecord tileFor(const Piece& piece) {
  TileRecord tile;
  tile.initRot = puzzle::isUpright(piece.reference) ? 0.0f : 180.0f;
  for (Cell cell : piece.cells) {
    const int row = cell.row - piece.reference.row;
    if (static_cast<int>(tile.coord.size()) <= row) tile.coord.resize(row + 1);
    tile.coord[row].push_back(cell.col - piece.reference.col);
  }
  return tile;
}

struct Candidate {
  LevelRecord record;
  std::int64_t nodes = 0;
};

// Tray order and colours are shuffled; the hint names the first tray tile's solution place.
Candidate dress(const puzzle::Layout& layout, std::vector<Piece> pieces, Random& random) {
  random.shuffle(pieces);
  std::vector<int> colours{1, 2, 3, 4, 5, 6, 7, 8};
  random.shuffle(colours);
  const puzzle::HintPlace hint = puzzle::hintPlace(layout, pieces.front().reference);
  Candidate candidate;
  std::vector<TileShape> shapes;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    TileRecord tile = tileFor(pieces[i]);
    tile.color = colours[i];
    tile.hintX = hint.x;
    tile.hintY = hint.y;
    shapes.push_back(tile.shape());
    candidate.record.tiles.push_back(tile);
  }
  candidate.nodes = puzzle::solve(Board(layout), shapes).nodes;
  return candidate;
}

// The size step whose board has a cell count the plan's tiles can fill, nearest the aim.
std::optional<puzzle::Layout> sizedBoard(const Silhouette& outline, const LevelPlan& plan,
                                         int aim) {
  std::optional<puzzle::Layout> best;
  for (int size = 0; size <= 8; ++size) {
    puzzle::Layout layout = outline.build(plan.rows, size);
    if (layout.empty()) continue;
    const int cells = cellCount(layout);
    if (cells < plan.tiles * plan.minCells || cells > plan.tiles * plan.maxCells) continue;
    if (!Board(layout).isConnected()) continue;
    if (!best || std::abs(cells - aim) < std::abs(cellCount(*best) - aim)) best = layout;
  }
  return best;
}

}  // namespace

MadeLevel firstLevel() {
  MadeLevel level;
  level.layout = {{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}};
  level.outline = "first steps";
  level.record.levelNo = 1;
  const puzzle::HintPlace hint = puzzle::hintPlace(level.layout, {0, -2});
  level.record.tiles = {{1, hint.x, hint.y, 0.0f, {{0, 1, 2}, {1}}},
                        {2, hint.x, hint.y, 180.0f, {{0}, {-1, 0, 1, 2}}}};
  return level;
}

std::optional<MadeLevel> makeLevel(const LevelPlan& plan, const std::vector<std::string>& avoid,
                                   Random& random, int candidates) {
  std::vector<const Silhouette*> outlines;
  for (const Silhouette& outline : silhouettes()) {
    if (plan.rows < outline.minRows || plan.rows > outline.maxRows) continue;
    if (std::find(avoid.begin(), avoid.end(), outline.name) != avoid.end()) continue;
    outlines.push_back(&outline);
  }
  random.shuffle(outlines);
  const int aim = plan.tiles * (plan.minCells + plan.maxCells + 1) / 2;
  const PieceSizes sizes{plan.tiles, plan.minCells, plan.maxCells};

  for (const Silhouette* outline : outlines) {
    const auto layout = sizedBoard(*outline, plan, aim);
    if (!layout) continue;
    const Board board(*layout);
    std::vector<Candidate> found;
    for (int cut = 0; cut < plan.cutsPerOutline && static_cast<int>(found.size()) < candidates;
         ++cut) {
      auto pieces = cutBoard(board, sizes, random);
      if (!pieces) continue;
      Candidate candidate = dress(*layout, *pieces, random);
      std::vector<TileShape> shapes;
      for (const TileRecord& tile : candidate.record.tiles) shapes.push_back(tile.shape());
      if (plan.unique && puzzle::countSolutions(board, shapes, 2).count != 1) continue;
      found.push_back(std::move(candidate));
    }
    if (found.empty()) continue;
    auto hardest = std::max_element(found.begin(), found.end(),
                                    [](const auto& a, const auto& b) { return a.nodes < b.nodes; });
    MadeLevel level{*layout, hardest->record, outline->name};
    level.record.levelNo = plan.levelNo;
    return level;
  }
  return std::nullopt;
}

}  // namespace trigon::levelgen
