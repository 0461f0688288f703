// Board cells from a layout: world places, orientations, start offsets and the deferred count.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/level/level_scene.h"

namespace trigon::testing {
namespace {

// The scene is built first, then a layout, a list of rows each holding column numbers, is turned
// into cells under the board. The parameterized cases compare those cells with places and angles
// written out by hand. The remaining tests check the start offset by row count, and what the board
// holds before and after the frame in which one level replaces another.
struct CellAt {
  float x, y, angle;
};

struct LayoutCase {
  const char* name;
  LevelLayout layout;
  std::vector<CellAt> cells;  // in creation order, with the builder's default settings
};

// GoogleTest finds this through the argument's namespace and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
std::string caseName(const ::testing::TestParamInfo<LayoutCase>& info) {
  return info.param.name;
}

class BoardLayout : public LevelScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayout, PlacesAndTurnsEveryCellOnTheLattice) {
  build();
  const LayoutCase& c = GetParam();
  placement->SetLevelWithConfig(c.layout, LevelsGenerator::GetYStartNew(c.layout), board.get());
  ASSERT_EQ(board->childCount(), int(c.cells.size()));
  for (size_t i = 0; i < c.cells.size(); ++i) {
    const SceneObject& cell = board->child(int(i));
    SCOPED_TRACE("cell " + std::to_string(i));
    EXPECT_FLOAT_EQ(cell.position().x, c.cells[i].x);
    EXPECT_FLOAT_EQ(cell.position().y, c.cells[i].y);
    EXPECT_EQ(cell.position().z, 0.0f);
    // The expected angle is 0 where row plus column is even and 180 where it is odd, also for
    // negative columns: row 5, column -3 gives 2, so 0.
    EXPECT_EQ(cell.localRotation(), c.cells[i].angle);
  }
}

// Row 0 at y = 1.8 plus the start offset, rows 0.75 apart, columns 0.45 apart.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BoardLayout,
    ::testing::Values(
        LayoutCase{"TwoRowsWithNegativeColumns",
                   {{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}},
                   {{-0.9f, 1.8f, 0},
                    {-0.45f, 1.8f, 180},
                    {0, 1.8f, 0},
                    {0.45f, 1.8f, 180},
                    {-0.45f, 2.55f, 0},
                    {0, 2.55f, 180},
                    {0.45f, 2.55f, 0},
                    {0.9f, 2.55f, 180},
                    {1.35f, 2.55f, 0}}},
        LayoutCase{"EmptyRowKeepsTheRowAboveInPlace", {{0}, {}, {0}}, {{0, 1.8f, 0}, {0, 3.3f, 0}}},
        LayoutCase{"OneRow", {{-1, 0}}, {{-0.45f, 1.8f, 180}, {0, 1.8f, 0}}},
        LayoutCase{"ThreeRows", {{0}, {0}, {0}}, {{0, 1.8f, 0}, {0, 2.55f, 180}, {0, 3.3f, 0}}},
        LayoutCase{"FourRowsStartOneUnitLower",
                   {{0}, {0}, {0}, {0}},
                   {{0, 0.8f, 0}, {0, 1.55f, 180}, {0, 2.3f, 0}, {0, 3.05f, 180}}},
        LayoutCase{"FiveRowsStartTwoUnitsLower",
                   {{0}, {}, {}, {}, {1}},
                   {{0, -0.2f, 0}, {0.45f, 2.8f, 180}}},
        LayoutCase{"SixRowsStartAtTheBase",
                   {{0}, {}, {}, {}, {}, {-3}},
                   {{0, 1.8f, 0}, {-1.35f, 5.55f, 0}}},
        LayoutCase{"UnsortedRowKeepsItsOrder", {{2, -2}}, {{0.9f, 1.8f, 0}, {-0.9f, 1.8f, 0}}},
        LayoutCase{"AllRowsEmpty", {{}, {}}, {}}),
    caseName);

// Only four and five rows move the start, by -1 and -2; from six rows on it is back at 0. The rows
// are left empty to show that their contents play no part.
TEST(StartOffset, DependsOnTheNumberOfRowsAlone) {
  const int expected[] = {0, 0, 0, 0, -1, -2, 0, 0};
  for (int rows = 0; rows < 8; ++rows) {
    const LevelLayout layout(size_t(rows), std::vector<int>{});
    EXPECT_EQ(LevelsGenerator::GetYStartNew(layout), expected[rows]) << rows << " rows";
  }
}

class BoardBuild : public LevelScene {};

TEST_F(BoardBuild, ANewBoardReplacesTheOldAtTheFrameEnd) {
  // Level 1 has three cells and level 2 has four. Level 3 has a layout whose rows are empty, which
  // is valid and logs no error, unlike a level with no layout.
  build(R"({"1":[[0,1,2]],"2":[[0,1],[0,1]],"3":[[],[]]})");
  ASSERT_TRUE(call([&] { levelGen->ShowNextLevel(1); }));
  frames(1);
  EXPECT_EQ(board->childCount(), 3);

  ASSERT_TRUE(call([&] { levelGen->ShowNextLevel(2); }));
  EXPECT_EQ(board->childCount(), 3 + 4) << "the old cells count until the frame ends";
  frames(1);
  EXPECT_EQ(board->childCount(), 4);

  ASSERT_TRUE(call([&] { levelGen->ShowNextLevel(3); }));
  frames(1);
  EXPECT_EQ(board->childCount(), 0);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(BoardBuild, ALevelWithoutALayoutLeavesAnEmptyBoard) {
  build(R"({"1":[[0,1,2]]})");
  ASSERT_TRUE(call([&] { levelGen->ShowNextLevel(1); }));
  frames(1);
  ASSERT_EQ(board->childCount(), 3);

  EXPECT_FALSE(call([&] { levelGen->ShowNextLevel(2); }));
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  // The three old cells still leave at the end of the frame, so clearing the board does not depend
  // on finding the new layout.
  frames(1);
  EXPECT_EQ(board->childCount(), 0);
}

}  // namespace
}  // namespace trigon::testing
