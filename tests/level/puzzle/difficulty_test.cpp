// The difficulty figure on small boards whose play was worked out by hand. Cell (r, c) is
// upright when r + c is even; an upright cell meets the cell below it, a turned one the cell
// above it, so on two rows the turned bottom cells (odd columns) join the row above.
#include "level/puzzle/difficulty.h"

#include <gtest/gtest.h>

#include "tests/level/puzzle/fixtures.h"

namespace trigon::puzzle {
namespace {

using namespace fixtures;

struct Tile {
  ShapeRows rows;
  bool upright;
};

struct Case {
  const char* name;
  Layout board;
  std::vector<Tile> tiles;
  double w, wPlus, g;
};

std::vector<TileShape> shapesOf(const std::vector<Tile>& tiles) {
  std::vector<TileShape> out;
  for (const Tile& t : tiles) out.emplace_back(t.rows, t.upright);
  return out;
}

// Two squares T U / U T of four cells, used by two of the boards below.
const ShapeRows kSquare = {{0, 1}, {0, 1}};

const Case kCases[] = {
    // The fan fits only at (0, 1): a forced move, and the hook then fills what is left.
    {"only forced moves", kFirstBoard, {{kHook, true}, {kFan, false}}, 0, 0, 0},

    // Square P fits at (0,-1) and (0,1), the hook Q {(0,1),(1,1),(1,2)} at (0,-1), (0,1) and
    // (0,3), the piece R {(0,2),(0,3),(1,3),(1,4)} at (0,3) and (0,1). Every cell is covered
    // twice or more, so the player guesses on (0,-1): P or Q there. Q is wrong: P is then forced
    // to (0,1), after which R fits nowhere. One wrong option with no guess inside it: W 0.5,
    // and every region left along the way could be filled, so the area rule sees no more.
    {"one coin flip",
     {{-1, 0, 1, 2, 3}, {-1, 0, 1, 2, 3, 4}},
     {{kSquare, false}, {{{0}, {0, 1}}, false}, {{{-1, 0}, {0, 1}}, false}},
     0.5,
     0.5,
     1},

    // Two squares (one kind), a hook {(0,1),(0,2),(1,1)} and a piece {(0,3),(0,4),(1,2),(1,3)}.
    // First guess on (0,-3): square or hook. The hook is wrong: (0,3) is then covered only by
    // the piece, which forces a square to (0,-1), and the second square fits nowhere (cost 1).
    // After the square, a second guess on (0,-1): square or hook. The hook is wrong again: the
    // square is forced to (0,1) and the piece fits nowhere (cost 1). The right square leaves
    // the piece forced to (0,3) and the hook to (0,1). Two guess points: W = 1/2 + 1/2.
    {"a guess inside a guess",
     {{-3, -2, -1, 0, 1, 2, 3, 4}, {-3, -2, -1, 0, 1, 2, 3}},
     {{kSquare, false}, {kSquare, false}, {{{0, 1}, {0}}, false}, {{{0, 1}, {-1, 0}}, false}},
     1,
     1,
     2},

    // The strip A of four fits along the bottom row or along the top row, the strip C of three
    // in four places, the hook B {(0,1),(1,1),(1,2)} at (0,-1) and (0,1): no forced move, and
    // the guess on (0,-3) is A or C. C is wrong: A is forced to the top row and B fits nowhere
    // (W 0.5). With the area rule A on the top row is not legal, since it leaves (1,2) alone:
    // A is forced to the bottom row, then B and C are forced.
    {"only the area rule avoids a guess",
     {{-3, -2, -1, 0, 1}, {-2, -1, 0, 1, 2}},
     {{{{-1, 0, 1, 2}}, true}, {{{0}, {0, 1}}, false}, {{{-1, 0, 1}}, true}},
     0.5,
     0,
     0},
};

TEST(Difficulty, MatchesTheHandWorkedBoards) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Difficulty d = measureDifficulty(Board(c.board), shapesOf(c.tiles));
    ASSERT_TRUE(d.known);
    EXPECT_TRUE(d.solvable);
    EXPECT_DOUBLE_EQ(d.w, c.w);
    EXPECT_DOUBLE_EQ(d.wPlus, c.wPlus);
    EXPECT_DOUBLE_EQ(d.g, c.g);
  }
}

TEST(Difficulty, TellsAnUnsolvableLevelAndASearchCutShortFromAFigure) {
  // Right cell count, wrong shapes.
  const Difficulty none =
      measureDifficulty(Board(kFirstBoard), shapesOf({{kHook, true}, {{{0, 1, 2, 3, 4}}, true}}));
  EXPECT_TRUE(none.known);
  EXPECT_FALSE(none.solvable);

  const Case& nested = kCases[2];
  const PlayerFigure cut = measurePlayer(Board(nested.board), shapesOf(nested.tiles), true, 3);
  EXPECT_FALSE(cut.known);
  const PlayerFigure whole = measurePlayer(Board(nested.board), shapesOf(nested.tiles), true);
  EXPECT_TRUE(whole.known);
  EXPECT_GT(whole.positions, 3);
}

TEST(Difficulty, CountsTwoTilesOfOneShapeOnceWhicheverCellNamesThem) {
  // The second square named from its upright bottom cell: still the same kind as the first,
  // so the guesses are those of the board above and not doubled by swapping the two.
  Case nested = kCases[2];
  nested.tiles[1] = {{{-1, 0}, {-1, 0}}, true};
  const Difficulty d = measureDifficulty(Board(nested.board), shapesOf(nested.tiles));
  EXPECT_DOUBLE_EQ(d.w, 1);
  EXPECT_DOUBLE_EQ(d.g, 2);
}

}  // namespace
}  // namespace trigon::puzzle
