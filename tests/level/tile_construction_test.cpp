// Tiles built from a shape, a colour and an orientation offset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "interaction/tile_piece.h"
#include "tests/level/level_scene.h"

namespace trigon::testing {
namespace {

// Builds tiles through placement->SetTileConfig and compares the cells it creates with positions
// and angles written out by hand. One suite feeds it valid shapes, the other colour indexes
// outside the palette, where the call must raise and leave no object behind. Both call build()
// before they touch placement.
struct CellAt {
  float x, y, angle;
};

// Each inner vector of shape is a row and its numbers are columns, so row r, column c is expected
// at (0.35c, 0.70r). An odd r + c adds half a turn, and rot is subtracted from the result.
struct TileCase {
  const char* name;
  std::vector<std::vector<int>> shape;
  int colour;
  int rot;
  std::vector<CellAt> cells;  // with the default spacing 0.35 by 0.70
};

void PrintTo(const TileCase& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest needs these names to be unique within a suite and free of spaces and punctuation.
std::string caseName(const ::testing::TestParamInfo<TileCase>& info) {
  return info.param.name;
}

class TileConstruction : public LevelScene, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileConstruction, BuildsOneTurnedCellPerEntryShowingItsColour) {
  build();
  const TileCase& c = GetParam();
  SceneObject& tile = placement->SetTileConfig(c.shape, c.colour, c.rot);
  EXPECT_EQ(tile.name(), "Tile");
  EXPECT_EQ(tile.parent(), nullptr);
  EXPECT_EQ(tile.position(), (Vec3{0, 0, 0}));
  EXPECT_NE(tile.getComponent<TileInstance>(), nullptr);
  // A fatal check, because the loop below would otherwise ask for children that do not exist. The
  // empty shape expects a tile with no cells, not an error.
  ASSERT_EQ(tile.childCount(), int(c.cells.size()));
  for (size_t i = 0; i < c.cells.size(); ++i) {
    const SceneObject& cell = tile.child(int(i));
    SCOPED_TRACE("cell " + std::to_string(i));
    EXPECT_FLOAT_EQ(cell.localPosition().x, c.cells[i].x);
    EXPECT_FLOAT_EQ(cell.localPosition().y, c.cells[i].y);
    // Angles are compared as plain numbers, so -180 and 180 count as different even though they
    // look the same on screen.
    EXPECT_EQ(cell.localRotation(), c.cells[i].angle);
    EXPECT_NE(cell.getComponent<TilePiece>(), nullptr);
    // Colours count from one and children from zero: colour 2 must leave only child 1 active, and
    // colour 8 only child 7.
    for (int k = 0; k < cell.childCount(); ++k)
      EXPECT_EQ(cell.child(k).activeSelf(), k == c.colour - 1) << "colour child " << k;
  }
}

// In the negative-column case row 1 holds columns -1 and 0. The sums are 0 and 1, so the first
// cell stays upright and the second is turned by 180.
INSTANTIATE_TEST_SUITE_P(Shapes, TileConstruction,
                         ::testing::Values(TileCase{"RowOfThreeUpright",
                                                    {{0, 1, 2}},
                                                    2,
                                                    0,
                                                    {{0, 0, 0}, {0.35f, 0, 180}, {0.7f, 0, 0}}},
                                           TileCase{"RowOfThreeTurned",
                                                    {{0, 1, 2}},
                                                    2,
                                                    180,
                                                    {{0, 0, -180}, {0.35f, 0, 0}, {0.7f, 0, -180}}},
                                           TileCase{"SecondRowWithANegativeColumn",
                                                    {{0}, {-1, 0}},
                                                    5,
                                                    0,
                                                    {{0, 0, 0}, {-0.35f, 0.7f, 0}, {0, 0.7f, 180}}},
                                           TileCase{"LastColour", {{0}}, 8, 0, {{0, 0, 0}}},
                                           TileCase{"EmptyShape", {}, 1, 0, {}}),
                         caseName);

class TileColour : public LevelScene, public ::testing::WithParamInterface<int> {};

TEST_P(TileColour, OutsideThePaletteRaisesAndTakesTheHalfBuiltTileAway) {
  build();
  const int before = scene().objectCount();
  SceneObject* made = nullptr;
  try {
    // The assignment happens only if the call returns, so made stays null when it throws.
    made = &placement->SetTileConfig({{0, 1}}, GetParam(), 0);
  } catch (const IndexError&) {
  }
  EXPECT_EQ(made, nullptr) << "no tile is handed back";
  // Counting after a frame allows the removal to finish at any point up to that frame's end.
  frames(1);
  EXPECT_EQ(scene().objectCount(), before) << "nothing is left at the world origin";
}

INSTANTIATE_TEST_SUITE_P(Indexes, TileColour, ::testing::Values(0, -1, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // A minus sign is not allowed in a test name, so -1 becomes Minus1.
                           return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                 : "Colour" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace trigon::testing
