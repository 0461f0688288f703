// The tray of a level whose tiles do not fit across the screen: a drag on its empty space
// scrolls it within its ends, a press on a tile still takes the tile, its edges count the
// tiles beyond them, and a tile that comes back is scrolled into view.
#include <gtest/gtest.h>

#include <string>

#include "interaction/tray_scroller.h"
#include "level/solution_generator.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

class TrayScroll : public GameFixture {
 protected:
  // Level 65 of the shipped levels has seven tiles: more than fit on a portrait screen.
  void SetUp() override { bootIntoLevel({}, 65); }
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
  TrayScroller& scroller() { return *find("World")->getComponent<TrayScroller>(); }
  // A point of the tray's empty space, farther than a finger's reach from every tile, inside
  // the band where the tray takes presses, from which a drag by `dx` stays in the tray's lane.
  Vec2 empty(float dx) {
    float left = 0, right = 0;
    scroller().lane(left, right);
    const auto at = scroller().emptySpot((left + right) / 2 - dx / 2, dx);
    EXPECT_TRUE(at.has_value()) << "the tray has empty space";
    return at.value_or(Vec2{});
  }
  float scrollRange() {
    float lo = 0, hi = 0;
    scroller().range(lo, hi);
    return hi - lo;
  }
};

TEST_F(TrayScroll, ADragOnTheEmptySpaceScrollsTheTrayAndItSettlesWithinItsEnds) {
  ASSERT_EQ(tray().childCount(), 7);
  const float start = trayX();
  const float by = -scrollRange() / 2;
  ASSERT_LT(by, -0.3f) << "the tiles do not all fit";
  drag(empty(by), {by, 0});
  EXPECT_NEAR(trayX(), start + by, 0.05f) << "the tray follows the finger";
  EXPECT_EQ(handler().Picked.get(), nullptr);

  // Far past the last tile: it gives a little, then settles at its end.
  const RectF view = engine().camera().visibleWorld();
  drag(empty(-view.w * 0.8f), {-view.w * 0.8f, 0});
  host.run(1.0);
  const float end = trayX();
  const SceneObject& last = tray().child(tray().childCount() - 1);
  EXPECT_LT(last.position().x, view.x + view.w) << "the last tile is in view";
  drag(empty(-view.w * 0.5f), {-view.w * 0.5f, 0});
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

// The count shown on one edge of the tray, or -1 when that edge does not show.
int edgeCount(SceneObject* edge) {
  if (!edge || !edge->shown()) return -1;
  return std::stoi(edge->child(1).getComponent<TextLabel>()->text);
}

TEST_F(TrayScroll, TheEdgesCountTheTilesBeyondThemOnTheirSide) {
  SceneObject* left = find("TrayLeftEdge");
  SceneObject* right = find("TrayRightEdge");
  const int atStart = edgeCount(right);
  EXPECT_EQ(edgeCount(left), -1) << "nothing is hidden on the left at the start";
  EXPECT_GE(atStart, 2);
  EXPECT_LT(atStart, 7);

  const RectF view = engine().camera().visibleWorld();
  drag(empty(-view.w * 0.8f), {-view.w * 0.8f, 0});
  host.run(1.0);
  EXPECT_EQ(edgeCount(right), -1) << "scrolled to the end, nothing is hidden on the right";
  EXPECT_GE(edgeCount(left), atStart) << "the first tiles are now beyond the left edge";

  // A tile carried away is no longer counted as hidden in the tray.
  SceneObject& last = tray().child(6);
  ASSERT_GT(last.position().x, view.x);
  host.press(worldToScreen(last.position().xy()));
  host.frames(1);
  const int carrying = edgeCount(left);
  host.move(worldToScreen({view.x + 0.1f, last.position().y}));
  host.frames(2);
  EXPECT_EQ(edgeCount(left), carrying);
  EXPECT_FALSE(left->child(0).shown()) << "no fade over the tile being carried to the edge";
  host.release(worldToScreen({view.x + 0.1f, last.position().y}));
  host.frames(2);
}

TEST_F(TrayScroll, ATileTakenOffTheBoardAndLetGoComesBackIntoView) {
  SceneObject& first = tray().child(0);
  dragTile(first, gm().solution->GetHintCenter(65));
  ASSERT_EQ(first.parent(), &placed()) << "the first tile snaps at its solution place";
  host.run(0.5);
  const float before = trayX();

  // Let go above the board: it becomes the last tray tile, past the right edge.
  dragTile(first, {0, 6});
  ASSERT_EQ(first.parent(), &tray());
  ASSERT_EQ(first.siblingIndex(), 6);
  const RectF view = engine().camera().visibleWorld();
  host.run(1.0);
  EXPECT_LT(trayX(), before) << "the tray scrolled towards the returned tile";
  for (const SceneObject* cell : first.children()) {
    EXPECT_GT(cell->position().x, view.x);
    EXPECT_LT(cell->position().x, view.x + view.w) << "every cell of the returned tile shows";
  }
}

TEST_F(GameFixture, ATrayThatFitsShowsNoEdges) {
  bootIntoLevel(scenarioResources(), 1);
  EXPECT_EQ(edgeCount(find("TrayLeftEdge")), -1);
  EXPECT_EQ(edgeCount(find("TrayRightEdge")), -1);
}

}  // namespace
}  // namespace trigon::testing
