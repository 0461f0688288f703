// Taking a tile with the pointer and carrying it.
#include <gtest/gtest.h>

#include <vector>

#include "interaction/tile_instance.h"
#include "platform/draw/picture.h"
#include "platform/physics/collider.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// The tests send presses, moves and releases in screen pixels and run frames after them, because
// the game handles input as frames pass. They then read which tile the handler holds, and the
// tile's place, parent, draw order and polygon shapes. Each test starts from a freshly booted
// level 1, and any error logged along the way fails it at the end.
class Picking : public GameFixture {
 protected:
  void SetUp() override { bootIntoLevel(scenarioResources(), 1); }
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }

  // Walks the cells in child order and collects the order of every picture found under each. A
  // tile without pictures gives an empty list, and the loops over the result would then check
  // nothing.
  static std::vector<int> shownOrders(const SceneObject& tile) {
    std::vector<int> out;
    for (SceneObject* cell : tile.children()) {
      std::vector<Picture*> pictures;
      cell->getComponentsInChildren(pictures);
      for (Picture* p : pictures) out.push_back(p->order);
    }
    return out;
  }
};

TEST_F(Picking, TheGrippedPointStaysUnderThePointerAndTheTileIsDrawnAboveRestingOnes) {
  // This tile rests on the board for the whole carry, so that its pictures give the order to
  // compare with: 0 at rest against 1 for the carried tile.
  dragTileToCell(*trayTile(2), 0, 0);
  host.run(0.3);
  SceneObject& tile = *trayTile(1);
  // Grip an outer cell (row 1, column 1 of the tile), not the reference cell. Taken from the
  // tray, the tile grows to the board's scale about the point gripped.
  const Vec2 grip = tile.child(3).position().xy();
  const float trayScale = tile.lossyScale().x;
  ASSERT_LT(trayScale, 1.0f) << "tray tiles are drawn smaller than the board";
  // The gap between grip and tile origin is measured at tray scale, while the tile is carried at
  // full scale, so it is divided by the tray scale. At a scale of 0.5, for example, a gap of 0.3
  // becomes 0.6.
  const Vec2 offset = (tile.position().xy() - grip) * (1 / trayScale);
  const Vec2 from = worldToScreen(grip);
  const Vec2 to = worldToScreen({-1.5f, 0.5f});
  host.press(from);
  host.frames(1);
  ASSERT_EQ(handler().Picked.get(), &tile);
  // Every sixth of the way is checked after a single frame, so a tile that trailed the pointer and
  // caught up later would fail.
  for (int i = 1; i <= 6; ++i) {
    const Vec2 pointer = from + (to - from) * (float(i) / 6.0f);
    host.move(pointer);
    host.frames(1);
    const Vec2 w = engine().camera().screenToWorld(pointer);
    EXPECT_NEAR(tile.position().x, w.x + offset.x, 1e-4);
    EXPECT_NEAR(tile.position().y, w.y + offset.y, 1e-4);
    EXPECT_EQ(tile.position().z, 0.0f);
  }
  EXPECT_EQ(tile.parent(), &tray()) << "a carried tile keeps its parent";
  EXPECT_NEAR(tile.lossyScale().x, 1.0f, 1e-5f) << "carried at the board's scale";
  for (int order : shownOrders(tile)) EXPECT_EQ(order, 1);
  for (int order : shownOrders(*placedTile(2))) EXPECT_EQ(order, 0);
  host.release(to);
  host.frames(1);
  for (int order : shownOrders(tile)) EXPECT_EQ(order, 0);
}

// "Under" here means the parent in the scene, not the draw order. The parent changes only once the
// tile is let go at a point where it does not snap.
TEST_F(Picking, ATileTakenFromTheBoardStaysUnderThePlacedTilesWhileCarried) {
  SceneObject& tile = *trayTile(1);
  dragTileToCell(tile, 0, -2);
  host.run(1.2);
  const Vec2 from = worldToScreen(tile.position().xy());
  host.press(from);
  host.frames(2);
  host.move(worldToScreen({1.0f, -1.0f}));
  host.frames(3);
  EXPECT_EQ(tile.parent(), &placed());
  EXPECT_TRUE(tile.getComponent<TileInstance>()->CurrentlyPicked);
  host.release(worldToScreen({1.0f, -1.0f}));
  host.frames(1);
  EXPECT_EQ(tile.parent(), &tray());
}

TEST_F(Picking, PressesOnEmptySpaceOrABoardCellTakeNothing) {
  for (Vec2 at : {Vec2{2.7f, -1.0f}, cellCentre(0, 3)}) {
    host.press(worldToScreen(at));
    host.frames(1);
    EXPECT_FALSE(handler().Picked) << at.x << ", " << at.y;
    host.release(worldToScreen(at));
    host.frames(1);
  }
}

// The callback notes the state at the moment the event is raised. Looking after the frame could
// not show the order, since by then nothing is picked.
TEST_F(Picking, ThePolygonShapesAreOnAgainBeforeTheReleaseEventIsRaised) {
  SceneObject& tile = *trayTile(1);
  std::vector<bool> shapesOn;
  bool stillPicked = false;
  handler().droppedNotify.subscribe(0, [&] {
    for (SceneObject* cell : tile.children())
      shapesOn.push_back(cell->getComponent<PolygonCollider>()->enabled());
    stillPicked = handler().Picked.get() == &tile;
  });
  const Vec2 from = worldToScreen(tile.position().xy());
  host.press(from);
  host.frames(2);
  for (SceneObject* cell : tile.children())
    EXPECT_FALSE(cell->getComponent<PolygonCollider>()->enabled()) << "off while carried";
  host.move(from + Vec2{0, -30});
  host.frames(2);
  host.release(from + Vec2{0, -30});
  host.frames(1);
  // One entry per cell shows that the callback ran exactly once: no call would leave the list
  // empty, and a second would double it.
  ASSERT_EQ(shapesOn.size(), size_t(tile.childCount()));
  for (bool on : shapesOn) EXPECT_TRUE(on);
  EXPECT_TRUE(stillPicked) << "the carried tile is let go only after every callback";
  EXPECT_FALSE(handler().Picked);
}

// A restart loads the new tiles into the places after the old ones, which leave at the end of
// that frame; the tray must still bring every tile into view and let it be taken.
TEST_F(Picking, AfterARestartWithAFullTrayEveryTileIsOnScreenAndCanBeTaken) {
  gm().Restart();
  host.run(1.0);
  const RectF view = engine().camera().visibleWorld();
  // Three children, not six, shows that the old tiles have gone before positions are checked.
  ASSERT_EQ(tray().childCount(), 3);
  for (SceneObject* tile : tray().children()) {
    EXPECT_GT(tile->position().x, view.x) << tile->name();
    EXPECT_LT(tile->position().x, view.x + view.w) << tile->name();
  }
  SceneObject& tile = *trayTile(3);
  dragTileToCell(tile, 0, 0);
  EXPECT_EQ(tile.parent(), &placed());
}

}  // namespace
}  // namespace trigon::testing
