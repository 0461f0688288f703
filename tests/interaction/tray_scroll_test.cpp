// The tray of a level whose tiles do not fit across the screen: a drag on its empty space
// scrolls it within its ends, and a press on a tile still takes the tile.
#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

class TrayScroll : public GameFixture {
 protected:
  // Level 95 of the shipped levels has seven tiles: more than fit on a portrait screen.
  void SetUp() override { bootIntoLevel({}, 95); }
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  float trayX() { return tray().localPosition().x; }
  void drag(Vec2 fromWorld, Vec2 byWorld) {
    const Vec2 from = worldToScreen(fromWorld);
    const Vec2 to = worldToScreen(fromWorld + byWorld);
    host.press(from);
    host.frames(1);
    for (int i = 1; i <= 8; ++i) {
      host.move(from + (to - from) * (float(i) / 8.0f));
      host.frames(1);
    }
    host.release(to);
    host.frames(1);
  }
  // Below the tiles' lowest cells, inside the band where the tray takes presses.
  static constexpr float kEmptyY = -4.95f;
};

TEST_F(TrayScroll, ADragOnTheEmptySpaceScrollsTheTrayAndItSettlesWithinItsEnds) {
  ASSERT_EQ(tray().childCount(), 7);
  const float start = trayX();
  drag({0, kEmptyY}, {-3, 0});
  EXPECT_NEAR(trayX(), start - 3, 0.05f) << "the tray follows the finger";
  EXPECT_EQ(handler().Picked.get(), nullptr);

  // Far past the last tile: it gives a little, then settles at its end.
  drag({0, kEmptyY}, {-20, 0});
  host.run(1.0);
  const float end = trayX();
  const RectF view = engine().camera().visibleWorld();
  const SceneObject& last = tray().child(tray().childCount() - 1);
  EXPECT_LT(last.position().x, view.x + view.w) << "the last tile is in view";
  drag({0, kEmptyY}, {-5, 0});
  host.run(1.0);
  EXPECT_NEAR(trayX(), end, 1e-3) << "it never passes its end";
}

TEST_F(TrayScroll, APressOnATileTakesTheTileAndLeavesTheTrayWhereItIs) {
  SceneObject& tile = tray().child(0);
  const float start = trayX();
  const Vec2 at = tile.position().xy();
  host.press(worldToScreen(at));
  host.frames(1);
  EXPECT_EQ(handler().Picked.get(), &tile);
  host.move(worldToScreen(at + Vec2{1.5f, 0}));
  host.frames(2);
  EXPECT_EQ(trayX(), start);
  host.release(worldToScreen(at + Vec2{1.5f, 0}));
  host.frames(2);
}

}  // namespace
}  // namespace trigon::testing
