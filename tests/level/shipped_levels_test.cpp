// The hundred levels the game ships: the difficulty curve they are made to, no puzzle twice,
// no board outline again within ten levels, and no two tiles side by side (on the solved board or
// in the tray) of hues a player mixes up.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level/generator/partition.h"
#include "level/generator/tile_colours.h"
#include "level/puzzle/board.h"
#include "level/puzzle/difficulty_curve.h"
#include "level/puzzle/level_files.h"
#include "level/puzzle/palette.h"
#include "level/puzzle/puzzle_identity.h"
#include "level/puzzle/solver.h"
#include "platform/resources/embedded.h"

namespace trigon::testing {
namespace {

// The two tables are indexed differently: levels by level number, records by position. Level n is
// therefore levels.at(n) together with records[n - 1], a pairing that the tests below rely on.
struct Shipped {
  std::map<int, puzzle::Layout> levels = puzzle::readLevels(embedded::resource_levels());
  std::vector<puzzle::LevelRecord> records =
      puzzle::readSolutionData(embedded::resource_solution_data());
};

// The tables are parsed once, on the first call, and then shared read-only by the tests. A parse
// error thus surfaces inside the test that asked for them and not before main starts.
const Shipped& shipped() {
  static const Shipped tables;
  return tables;
}

// Keeps the order of the record's tiles, so index t names the same tile in both lists.
std::vector<puzzle::TileShape> shapesOf(const puzzle::LevelRecord& record) {
  std::vector<puzzle::TileShape> shapes;
  for (const auto& t : record.tiles) shapes.push_back(t.shape());
  return shapes;
}

TEST(ShippedLevels, FollowTheDifficultyCurve) {
  const Shipped& s = shipped();
  // The loop below indexes records up to position 99, so a wrong count has to end the test here.
  ASSERT_EQ(s.records.size(), 100u);
  std::vector<puzzle::Difficulty> figures;
  for (int n = 1; n <= 100; ++n)
    figures.push_back(puzzle::measureDifficulty(puzzle::Board(s.levels.at(n)),
                                                shapesOf(s.records[std::size_t(n - 1)])));
  // Each miss is reported as its own failure, so one run shows everything that is off the curve.
  for (const std::string& miss : puzzle::curveMisses(figures)) ADD_FAILURE() << miss;
  // Teaching levels: every move forced, or one coin flip for a player who counts no regions.
  for (int n = 1; n <= 10; ++n) EXPECT_LE(figures[std::size_t(n - 1)].w, 0.5) << "level " << n;
}

TEST(ShippedLevels, NeverRepeatAPuzzleNorAnOutlineWithinTenLevels) {
  const Shipped& s = shipped();
  std::map<puzzle::PuzzleKey, int> seen;
  std::vector<std::vector<puzzle::Cell>> outlines;
  for (int n = 1; n <= 100; ++n) {
    const auto& layout = s.levels.at(n);
    // emplace leaves an existing entry alone, so at->second is the first level with this puzzle
    // and the message can name it.
    const auto [at, fresh] =
        seen.emplace(puzzle::puzzleKey(layout, s.records[std::size_t(n - 1)].tiles), n);
    EXPECT_TRUE(fresh) << "level " << n << " is level " << at->second << " again";
    outlines.push_back(puzzle::outlineKey(layout));
    // The bound back < n stops at level 1: level 4 is compared with 3, 2 and 1, level 50 with 49
    // down to 40.
    for (int back = 1; back <= 10 && back < n; ++back)
      EXPECT_NE(outlines[std::size_t(n - 1)], outlines[std::size_t(n - 1 - back)])
          << "level " << n << " has the board outline of level " << n - back;
  }
}

TEST(ShippedLevels, KeepTouchingTilesAndTrayNeighboursApartInColour) {
  const Shipped& s = shipped();
  for (int n = 1; n <= 100; ++n) {
    const auto& record = s.records[std::size_t(n - 1)];
    // Compares each tile with the one before it; the message counts tiles from 1, hence t and t +
    // 1.
    for (std::size_t t = 1; t < record.tiles.size(); ++t)
      EXPECT_GE(puzzle::leastColourDifference(record.tiles[t - 1].color, record.tiles[t].color),
                puzzle::kTouchingColourDifference)
          << "level " << n << ": tray neighbours " << t << " and " << t + 1;
    // Touching depends on where the tiles lie once solved, which the record alone does not say.
    // The solver returns one reference cell for each tile, in record order.
    const auto solution = puzzle::solveLevel(s.levels.at(n), record.tiles);
    ASSERT_TRUE(solution) << "level " << n;
    std::vector<levelgen::Piece> pieces;
    for (std::size_t t = 0; t < record.tiles.size(); ++t) {
      levelgen::Piece piece;
      const puzzle::TileShape shape = record.tiles[t].shape();
      // Shape cells are offsets from the reference cell: with the reference at (0, -2), offset (1,
      // 1) lands on board cell (1, -1).
      for (puzzle::Cell o : shape.cells())
        piece.cells.push_back({(*solution)[t].row + o.row, (*solution)[t].col + o.col});
      pieces.push_back(piece);
    }
    // With b below a, each pair is looked at once and no tile is compared with itself; five tiles
    // give ten pairs.
    for (std::size_t a = 0; a < pieces.size(); ++a)
      for (std::size_t b = 0; b < a; ++b)
        if (levelgen::touching(pieces[a], pieces[b])) {
          EXPECT_GE(puzzle::leastColourDifference(record.tiles[a].color, record.tiles[b].color),
                    puzzle::kTouchingColourDifference)
              << "level " << n << ": colours " << record.tiles[a].color << " and "
              << record.tiles[b].color << " touch";
        }
  }
}

}  // namespace
}  // namespace trigon::testing
