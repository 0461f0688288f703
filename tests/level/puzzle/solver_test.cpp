// Exact-cover solver: tile places, single and multiple covers, interchangeable tiles, pinning.
#include "level/puzzle/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/level/puzzle/fixtures.h"

namespace trigon::puzzle {
namespace {

using namespace fixtures;

std::vector<TileShape> shapes(std::initializer_list<std::pair<ShapeRows, bool>> tiles) {
  std::vector<TileShape> out;
  for (const auto& [rows, upright] : tiles) out.emplace_back(rows, upright);
  return out;
}

TEST(Placements, KeepTheReferenceCellOnItsOwnOrientation) {
  const Board board(kStepBoard);
  EXPECT_EQ(placements(board, TileShape(kStrip4, true)), (std::vector<Cell>{{1, -1}}));
  EXPECT_TRUE(placements(board, TileShape(kStrip4, false)).empty());
  EXPECT_EQ(placements(board, TileShape(kStrip3, true)), (std::vector<Cell>{{0, -2}, {1, -1}}));
  EXPECT_EQ(placements(board, TileShape(kStrip3, false)), (std::vector<Cell>{{1, 0}}));
}

TEST(Solve, PlacesTheFirstLevelsTilesWhereTheyBelong) {
  const Board board(kFirstBoard);
  const auto tiles = shapes({{kHook, true}, {kFan, false}});
  const SolveResult result = solve(board, tiles);
  ASSERT_TRUE(result.references);
  EXPECT_EQ(*result.references, (std::vector<Cell>{{0, -2}, {0, 1}}));
  EXPECT_GT(result.nodes, 0);
  EXPECT_EQ(countSolutions(board, tiles, 10).count, 1);
}

TEST(Solve, FindsNothingWhenTheTilesCannotCoverTheBoard) {
  const Board board(kFirstBoard);
  // Right cell count, wrong shapes; then too few cells.
  EXPECT_FALSE(solve(board, shapes({{kHook, true}, {{{0, 1, 2, 3, 4}}, true}})).references);
  EXPECT_FALSE(solve(board, shapes({{kHook, true}})).references);
  EXPECT_EQ(countSolutions(board, shapes({{kHook, true}}), 10).count, 0);
}

TEST(Solve, NeverJoinsCellsAcrossTheEndsOfTheIntegers) {
  // Column 2147483647 + 1 must not wrap round onto column -2147483648.
  const Layout ends = {{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
  EXPECT_FALSE(solve(Board(ends), shapes({{{{0, 1}}, false}})).references);
  EXPECT_FALSE(solveLevel(ends, {tile(1, {{0, 1}}, 180)}));
}

TEST(Solve, GivesUpAtItsBudgetAndSaysSoInsteadOfAnswering) {
  const Board board(kTwinBoard);
  const auto tiles = shapes({{kTwinA, true}, {kTwinB, false}, {kTwinC, true}});
  const SolveResult whole = solve(board, tiles);
  ASSERT_TRUE(whole.references);
  EXPECT_FALSE(whole.exhausted);

  const SolveResult cut = solve(board, tiles, std::nullopt, whole.nodes - 1);
  EXPECT_TRUE(cut.exhausted);
  EXPECT_FALSE(cut.references) << "a search cut short has no answer";
  EXPECT_EQ(cut.nodes, whole.nodes - 1);
  const CountResult counted = countSolutions(board, tiles, 10, 3);
  EXPECT_TRUE(counted.exhausted);
  EXPECT_LT(counted.count, 2);
  EXPECT_FALSE(countSolutions(board, tiles, 10).exhausted);

  // A level that cannot be covered at all is told apart from one the search gave up on.
  bool exhausted = true;
  EXPECT_FALSE(solveLevel(kFirstBoard, {tile(1, kHook, 0)}, &exhausted));
  EXPECT_FALSE(exhausted);
}

TEST(CountSolutions, FindsBothCoversOfTheTwinBoardAndStopsAtTheLimit) {
  const Board board(kTwinBoard);
  const auto tiles = shapes({{kTwinA, true}, {kTwinB, false}, {kTwinC, true}});
  EXPECT_EQ(countSolutions(board, tiles, 10).count, 2);
  EXPECT_EQ(countSolutions(board, tiles, 1).count, 1);
}

TEST(CountSolutions, CountsSwapsOfInterchangeableTilesOnce) {
  const Board board(Layout{{-2, -1, 0}, {-1, 0, 1}});
  // The same strip twice, and once more written from another reference cell.
  EXPECT_EQ(countSolutions(board, shapes({{kStrip3, true}, {kStrip3, true}}), 10).count, 1);
  EXPECT_EQ(countSolutions(board, shapes({{kStrip3, true}, {{{-2, -1, 0}}, true}}), 10).count, 1);
  const auto both = solve(board, shapes({{kStrip3, true}, {kStrip3, true}})).references;
  ASSERT_TRUE(both);
  EXPECT_NE((*both)[0], (*both)[1]);
}

TEST(Solve, GivesEachInterchangeableTileItsOwnReferenceCell) {
  // One strip of three named from its right end and from its left end: the solver treats the
  // two as one kind, yet each answer must be a reference cell of that very tile.
  const Board board(Layout{{1, 2, 3}, {0, 1, 2}});
  const std::vector<TileShape> strips = {TileShape({{0, -2, -1}}, false),
                                         TileShape({{0, 2, 1}}, false)};
  ASSERT_EQ(strips[0].congruenceKey(), strips[1].congruenceKey());
  const auto found = solve(board, strips).references;
  ASSERT_TRUE(found);
  std::vector<Cell> covered;
  for (std::size_t t = 0; t < strips.size(); ++t)
    for (Cell o : strips[t].cells()) {
      const Cell on{(*found)[t].row + o.row, (*found)[t].col + o.col};
      EXPECT_TRUE(board.contains(on)) << "tile " << t << " off the board at " << on.col;
      covered.push_back(on);
    }
  std::sort(covered.begin(), covered.end());
  EXPECT_EQ(covered, board.cells());
}

TEST(Solve, HonoursAPinnedFirstTile) {
  const Board board(kStepBoard);
  const auto tiles = shapes({{kStrip3, true}, {kStrip4, true}});
  EXPECT_FALSE(solve(board, tiles, Cell{1, -1}).references);  // fits there, but strands the rest
  EXPECT_FALSE(solve(board, tiles, Cell{0, 0}).references);   // does not fit there at all
  const auto pinned = solve(board, tiles, Cell{0, -2}).references;
  ASSERT_TRUE(pinned);
  EXPECT_EQ(*pinned, (std::vector<Cell>{{0, -2}, {1, -1}}));
}

TEST(SolveLevel, PutsTheFirstTileAtItsHintPlaceWheneverASolutionAllowsIt) {
  const Board board(kTwinBoard);
  const std::vector<TileRecord> base = {tile(1, kTwinC, 0), tile(2, kTwinA, 0),
                                        tile(3, kTwinB, 180)};
  std::vector<TileShape> tiles;
  for (const TileRecord& record : base) tiles.push_back(record.shape());
  int solvableHints = 0;
  for (Cell place : placements(board, tiles[0])) {
    const bool inASolution = solve(board, tiles, place).references.has_value();
    auto records = base;
    const HintPlace hint = hintPlace(kTwinBoard, place);
    for (TileRecord& record : records) {
      record.hintX = hint.x;
      record.hintY = hint.y;
    }
    const auto solution = solveLevel(kTwinBoard, records);
    ASSERT_TRUE(solution);
    if (inASolution) {
      ++solvableHints;
      EXPECT_EQ((*solution)[0], place);
    }
  }
  EXPECT_EQ(solvableHints, 2);  // the twin board's two covers place this tile differently
}

}  // namespace
}  // namespace trigon::puzzle
