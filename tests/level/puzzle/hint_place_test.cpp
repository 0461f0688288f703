// Hint places: the recorder's single-precision coordinates and their way back to a board cell.
#include "level/puzzle/hint_place.h"

#include <gtest/gtest.h>

#include "tests/level/puzzle/fixtures.h"

namespace trigon::puzzle {
namespace {

TEST(HintPlace, CarriesTheStartOffsetOfTallBoardsInItsRow) {
  struct Case {
    int rows;
    Cell cell;
    HintPlace expected;
  };
  const Case cases[] = {
      {2, {0, -2}, {-2.0f, 0.0f}},  // the first level's hint
      {3, {2, 0}, {0.0f, 2.0f}},
      {4, {0, 1}, {1.0f, -2.0f}},  // one world unit lower is two rows of half a unit
      {5, {0, 0}, {0.0f, -4.0f}},
      {5, {4, -8}, {-8.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const HintPlace place = hintPlace(c.rows, c.cell);
    EXPECT_NEAR(place.x, c.expected.x, 1e-5f) << c.rows << " rows";
    EXPECT_NEAR(place.y, c.expected.y, 1e-5f) << c.rows << " rows";
  }
  const WorldPoint world = hintWorldPosition(hintPlace(fixtures::kFirstBoard, {0, -2}));
  EXPECT_NEAR(world.x, -0.6f, 1e-6f);
  EXPECT_NEAR(world.y, 2.0f, 1e-6f);
}

TEST(HintPlace, LeadsBackToTheSameCellOnEveryBoardHeight) {
  for (int rows = 2; rows <= 5; ++rows) {
    Layout layout(rows);
    for (auto& row : layout) {
      for (int c = -8; c <= 8; ++c) row.push_back(c);
    }
    for (int r = 0; r < rows; ++r) {
      for (int c = -8; c <= 8; ++c) {
        EXPECT_EQ(hintCell(layout, hintPlace(layout, {r, c})), (Cell{r, c}));
      }
    }
  }
  EXPECT_FALSE(hintCell(fixtures::kFirstBoard, {5.0f, 0.0f}));
  EXPECT_FALSE(hintCell(fixtures::kFirstBoard, {0.0f, 0.5f}));
}

}  // namespace
}  // namespace trigon::puzzle
