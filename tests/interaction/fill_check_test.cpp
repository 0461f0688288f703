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

TEST_F(FillCheck, TheShapeTestFindsABareCellAndSwitchesNoBoardCellOff) {
  open(3);
  place(1, -2);
  place(2, 0);
  place(3, 2);
  host.run(1.2);
  ASSERT_NE(boardCell(1, 2), nullptr);  // the one cell left bare
  EXPECT_FALSE(handler().Allfilled());
  for (int i = 0; i < 12; ++i)
    EXPECT_TRUE(board().child(i).getComponent<Collider>()->enabled()) << "board cell " << i;
}

// The shape test deferred by a second after a drop once switched the first bare cell off for
// a tenth of a second; a tile let go onto that cell then went back to the tray.
class DropAfterAShapeTest : public FillCheck, public ::testing::WithParamInterface<double> {};

TEST_P(DropAfterAShapeTest, TheLastTileStillSnapsWhateverTheMoment) {
  open(2);
  place(1, -2);
  place(2, 0);
  const double secondDrop = engine().time();
  SceneObject& last = *trayTile(3);
  const Vec2 to = worldToScreen(cellCentre(0, 2));
  host.press(worldToScreen(last.position().xy()));
  host.frames(2);
  host.move(to);
  host.frames(2);
  ASSERT_TRUE(runUntil([&] { return engine().time() >= secondDrop + GetParam(); }, 2.0));
  host.release(to);
  host.frames(1);
  EXPECT_EQ(last.parent(), &placed());
  EXPECT_TRUE(gm().completed);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheDrop, DropAfterAShapeTest,
                         ::testing::Values(0.9, 1.02, 1.06, 1.1, 1.2));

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
