// Releasing a carried tile: snapping onto the board, the way back to the tray, and the tray's
// layout after a drop, all driven through the pointer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "interaction/tile_instance.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// Drives whole drags through the pointer and then looks at the tile's parent, its position and the
// recorded sounds. A tile that lands becomes a child of placed(), and a refused one is a child of
// tray() again. SetUp starts from three tiles in the tray and an empty sound log, so a test that
// counts sounds after an earlier drop has to clear the log again first. TearDown fails a test that
// logged an error.
class Dropping : public GameFixture {
 protected:
  void SetUp() override {
    bootIntoLevel(scenarioResources(), 1);
    ASSERT_EQ(gm().currentlevel, 1);
    ASSERT_EQ(tray().childCount(), 3);
    host.audio().clearEvents();
  }
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
};

TEST_F(Dropping, ASnapPutsTheReferenceCellExactlyOnItsBoardCellAndPlaysBlockPlaceOnce) {
  SceneObject& tile = *trayTile(1);
  dragTileToCell(tile, 0, -2);
  ASSERT_EQ(tile.parent(), &placed());
  // Child 0 is the tile's reference cell. Its x and y are compared exactly, while the other cells
  // get a small tolerance.
  const Vec3 reference = tile.child(0).position();
  const Vec3 cell = boardCell(0, -2)->position();
  EXPECT_EQ(reference.x, cell.x);
  EXPECT_EQ(reference.y, cell.y);
  EXPECT_EQ(reference.z, 0.0f);
  // The other cells keep their places within the tile, over their own board cells.
  EXPECT_NEAR(tile.child(3).position().x, boardCell(1, -1)->position().x, 1e-5);
  // Child 3 lies one row and one column on from the reference cell: (0, -2) becomes (1, -1).
  EXPECT_NEAR(tile.child(3).position().y, boardCell(1, -1)->position().y, 1e-5);
  host.run(0.3);
  EXPECT_EQ(played("blockPlace"), 1);
}

struct BadDrop {
  const char* name;
  int row, col;     // where the reference cell of tile 1 is released
  bool coverFirst;  // the row of three (colour 3) lies at (1, -1) beforehand
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BadDrop& c, std::ostream* os) {
  *os << c.name;
}

// The name becomes part of the test's name, so it must be unique among the cases and hold only
// letters, digits and underscores.
std::string badDropName(const ::testing::TestParamInfo<BadDrop>& info) {
  return info.param.name;
}

class InvalidDrop : public Dropping, public ::testing::WithParamInterface<BadDrop> {};

TEST_P(InvalidDrop, SendsTheTileBackToItsTrayPlaceSilently) {
  if (GetParam().coverFirst) {
    dragTileToCell(*trayTile(3), 1, -1);
    ASSERT_NE(placedTile(3), nullptr);
    host.run(0.3);
    // Landing tile 3 makes a sound of its own, which would break the silence check at the end.
    host.audio().clearEvents();
  }
  SceneObject& tile = *trayTile(1);
  // Taken after the optional first drop, so it is the place the tile holds just before its own
  // drag.
  const int place = tile.siblingIndex();
  dragTileToCell(tile, GetParam().row, GetParam().col);
  EXPECT_EQ(tile.parent(), &tray());
  EXPECT_EQ(tile.siblingIndex(), place);
  // Places stand 2 apart starting at -1, so places 0, 1 and 2 are at x = -1, 1 and 3.
  EXPECT_EQ(tile.localPosition(), (Vec3{float(2 * place - 1), 0, 0}));
  EXPECT_FALSE(tile.getComponent<TileInstance>()->CurrentlyPicked);
  host.run(0.3);
  EXPECT_TRUE(host.audio().events().empty()) << "an invalid drop makes no sound";
}

INSTANTIATE_TEST_SUITE_P(Releases, InvalidDrop,
                         ::testing::Values(BadDrop{"OneCellOffTheBoard", 0, 2, false},
                                           BadDrop{"OverCellsOfTheOtherOrientation", 0, -1, false},
                                           BadDrop{"OneCellOverACoveredCell", 0, -2, true},
                                           BadDrop{"FarFromTheBoard", 5, 0, false}),
                         badDropName);

TEST_F(Dropping, TheTrayClosesItsGapATenthOfASecondAfterAValidDrop) {
  SceneObject& first = *trayTile(1);
  SceneObject& last = *trayTile(3);
  ASSERT_EQ(last.localPosition().x, 3.0f);
  dragTileToCell(*trayTile(2), 0, 0);
  ASSERT_NE(placedTile(2), nullptr);
  host.frames(4);  // 0.083 s after the release
  // The sibling index changes at once, while the position follows only when the gap closes.
  EXPECT_EQ(last.siblingIndex(), 1);
  EXPECT_EQ(last.localPosition().x, 3.0f) << "the gap stays for a tenth of a second";
  // Three more frames add 0.05 s at 60 frames a second, which makes about 0.133 s and passes the
  // tenth of a second.
  host.frames(3);
  EXPECT_EQ(first.localPosition(), (Vec3{-1, 0, 0}));
  EXPECT_EQ(last.localPosition(), (Vec3{1, 0, 0}));
}

TEST_F(Dropping, ATileTakenOffTheBoardAndReleasedOutsideGoesToTheEndOfTheTray) {
  SceneObject& tile = *trayTile(1);
  dragTileToCell(tile, 0, -2);
  ASSERT_EQ(tile.parent(), &placed());
  // Gives the tray time to close the gap, so the two remaining tiles stand at -1 and 1 before the
  // placed one comes back.
  host.run(0.3);
  SceneObject& second = *trayTile(2);
  SceneObject& third = *trayTile(3);
  ASSERT_EQ(second.localPosition().x, -1.0f);
  ASSERT_EQ(third.localPosition().x, 1.0f);

  dragTile(tile, {2.7f, -1.0f});
  EXPECT_EQ(tile.parent(), &tray());
  // The tile left from the first place but returns behind the two others, which keep their
  // positions.
  EXPECT_EQ(tile.siblingIndex(), 2);
  EXPECT_EQ(tile.localPosition(), (Vec3{3, 0, 0}));  // 2(n - 1) - 1 with n = 3
  host.run(0.3);
  EXPECT_EQ(second.localPosition().x, -1.0f);
  EXPECT_EQ(third.localPosition().x, 1.0f);
}

TEST_F(Dropping, APlacedTilePressedAndReleasedInPlaceSnapsAgain) {
  SceneObject& tile = *trayTile(1);
  dragTileToCell(tile, 0, -2);
  host.run(1.2);
  // Drops the sound of the first landing, so the single blockPlace counted below belongs to the
  // second.
  host.audio().clearEvents();
  const Vec2 at = worldToScreen(tile.position().xy());
  host.press(at);
  host.frames(3);
  // Releases at the very pixel that was pressed, so the tile is picked up and let go without any
  // pointer movement.
  host.release(at);
  host.frames(1);
  EXPECT_EQ(tile.parent(), &placed());
  EXPECT_EQ(tile.position().x, boardCell(0, -2)->position().x);
  EXPECT_EQ(tile.position().y, boardCell(0, -2)->position().y);
  EXPECT_EQ(played("blockPlace"), 1);
}

TEST_F(Dropping, AReleaseWithNothingCarriedChangesNoTile) {
  dragTileToCell(*trayTile(1), 0, -2);
  // The tray must finish closing its gap before the snapshot, or that shift would look like a
  // change caused by the tap.
  host.run(0.3);
  struct Seen {
    SceneObject* parent;
    Vec3 at;
  };
  std::vector<Seen> before;
  for (int colour = 1; colour <= 3; ++colour) {
    // A tile is found either in the tray or on the board; here colour 1 comes from placedTile and
    // the others from the tray.
    SceneObject* t = trayTile(colour) ? trayTile(colour) : placedTile(colour);
    before.push_back({t->parent(), t->localPosition()});
  }
  host.audio().clearEvents();
  host.tap(worldToScreen({2.7f, -1.0f}));
  host.run(0.3);
  for (int colour = 1; colour <= 3; ++colour) {
    SceneObject* t = trayTile(colour) ? trayTile(colour) : placedTile(colour);
    // Colours count from 1 and the vector from 0, hence the minus one.
    EXPECT_EQ(t->parent(), before[size_t(colour - 1)].parent);
    EXPECT_EQ(t->localPosition(), before[size_t(colour - 1)].at);
  }
  EXPECT_TRUE(host.audio().events().empty());
}

}  // namespace
}  // namespace trigon::testing
