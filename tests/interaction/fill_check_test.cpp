// Detecting a full board: the count test at the drop that places the last cell, and the shape
// test that looks under each board cell in turn.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

class FillCheck : public GameFixture {
 protected:
  void open(int level) {
    bootIntoLevel(scenarioResources(), level);
    ASSERT_EQ(handler().GridSlotsCount, 12);
  }
  void place(int colour, int col) {
    dragTileToCell(*trayTile(colour), 0, col);
    ASSERT_NE(placedTile(colour), nullptr) << "tile " << colour;
  }
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
};

TEST_F(FillCheck, TheDropThatPlacesTheLastOfTwelveCellsCompletesTheLevel) {
  open(2);
  place(1, -2);
  host.run(1.2);
  place(2, 0);
  host.run(1.2);
  EXPECT_FALSE(gm().completed);
  place(3, 2);
  EXPECT_EQ(handler().TilesInSlotsCount, 12);
  EXPECT_TRUE(gm().completed) << "completed at the drop itself";
  EXPECT_EQ(played("blockexplode"), 1);
  // The later count and shape tests of this drop change nothing.
  host.run(1.2);
  EXPECT_EQ(played("blockexplode"), 1);
}

TEST_F(FillCheck, ElevenCellsOnATwelveCellBoardNeverComplete) {
  open(3);
  place(1, -2);
  place(2, 0);
  place(3, 2);
  EXPECT_EQ(handler().TilesInSlotsCount, 11);
  host.run(1.5);
  EXPECT_FALSE(gm().completed);
  EXPECT_EQ(played("blockexplode"), 0);
}

TEST_F(FillCheck, TheShapeTestStopsAtTheFirstUncoveredCell) {
  open(3);
  place(1, -2);
  place(2, 0);
  place(3, 2);
  host.run(1.2);  // every shape switched off by the drops' tests is back
  // Row 0 holds children 0 to 5, row 1 children 6 to 11; (1, 2) is child 10 and uncovered.
  ASSERT_EQ(boardCell(1, 2)->siblingIndex(), 10);
  EXPECT_FALSE(handler().Allfilled());
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(board().child(i).getComponent<Collider>()->enabled(), i > 10) << "board cell " << i;
  host.run(0.12);
  for (int i = 0; i < 12; ++i)
    EXPECT_TRUE(board().child(i).getComponent<Collider>()->enabled()) << "board cell " << i;
}

TEST_F(FillCheck, TheShapeTestAloneFindsAFullBoardAndSkipsChildrenWithoutAShape) {
  open(2);
  place(1, -2);
  place(2, 0);
  host.run(1.2);
  // A count that does not match, as in the half second before a board is counted.
  handler().GridSlotsCount = 0;
  SceneObject& marker = engine().scene().create("Marker", &board());
  marker.setPosition({5, 5, 0});
  place(3, 2);
  EXPECT_TRUE(gm().completed) << "the shape test at the drop found every cell covered";
}

TEST_F(FillCheck, ATileStillCarriedOverTheLastGapCoversNothing) {
  open(2);
  place(1, -2);
  place(2, 0);
  host.run(1.2);
  SceneObject& last = *trayTile(3);
  const Vec2 from = worldToScreen(last.position().xy());
  const Vec2 to = worldToScreen(cellCentre(0, 2));
  host.press(from);
  host.frames(2);
  host.move(to);
  host.frames(4);
  EXPECT_FALSE(handler().Allfilled());
  host.frames(8);  // the cells that the test switched off sense the tile again
  host.release(to);
  host.frames(1);
  EXPECT_TRUE(gm().completed);
}

}  // namespace
}  // namespace trigon::testing
