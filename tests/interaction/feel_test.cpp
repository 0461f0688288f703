// How tiles answer a finger: a press near a tile takes it, a finger lifts what it carries, the
// board outlines where a tile would land exactly when it would, a release near a right place
// snaps, and a refused drop returns at once while its picture eases back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interaction/carry_look.h"
#include "interaction/haptics.h"
#include "interaction/landing.h"
#include "level/puzzle/geometry.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// 1: a roomy board and two long tiles that stand 0.2 apart in the tray at their bottom row.
// 2: the 12-cell board of two rows (columns -2 .. 3) and 2-by-2 tiles, whose upright places
//    are columns -2, 0 and 2.
constexpr const char* kLevels = R"({"1":[[-4,-3,-2,-1,0,1,2,3,4],[-4,-3,-2,-1,0,1,2,3,4]],)"
                                R"("2":[[-2,-1,0,1,2,3],[-2,-1,0,1,2,3]]})";
constexpr const char* kSolutions =
    R"([{"levelNo":1,"Tiles":[)"
    R"({"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[-2,-1,0,1,2]]},)"
    R"({"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[-2,-1,0,1,2]]}]},)"
    R"({"levelNo":2,"Tiles":[)"
    R"({"color":1,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":3,"HintXPos":0.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]}]}])";

class Feel : public GameFixture {
 protected:
  // A phone's shape, so that screenshots look like one.
  Feel() : GameFixture(HeadlessConfig{1170, 2532}) {}
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  void open(int level) { bootIntoLevel(writeResources(kLevels, kSolutions), level); }

  // Presses at `at` (world), moves the pointer by `by` over several frames and holds still.
  void pressAndCarry(Vec2 at, Vec2 by, bool finger = false) {
    const Vec2 from = worldToScreen(at);
    if (finger)
      host.pressFinger(from);
    else
      host.press(from);
    host.frames(2);
    for (int i = 1; i <= 8; ++i) {
      host.move(worldToScreen(at + by * (float(i) / 8.0f)));
      host.frames(1);
    }
    host.frames(6);
  }
  void letGo() {
    host.release(engine().pointer().position());
    host.frames(1);
  }
  const CarryLook& look() { return handler().look(); }
  bool outlineShown() {
    SceneObject* o = look().outline();
    return o && o->shown();
  }
  // Writes what the player sees when TRIGON_SCREENSHOT_DIR is set (docs/ pictures).
  void screenshot(const std::string& name) {
    if (const char* dir = std::getenv("TRIGON_SCREENSHOT_DIR"))
      host.screenshot(std::string(dir) + "/" + name + ".png");
  }
};

TEST_F(Feel, APressNearATileTakesTheTileWhoseNearestCellIsClosest) {
  open(1);
  SceneObject& a = tray().child(0);
  SceneObject& b = tray().child(1);
  // The lowest row's outer cells are upright: tile a's right end reaches 0.9 right of its
  // reference cell at the bottom, and b's left end 0.9 left of its own; 0.2 apart.
  // In the tray's own units, which the tray's scale makes smaller on screen.
  const float s = tray().lossyScale().x;
  const Vec2 ra = a.position().xy(), rb = b.position().xy();
  ASSERT_NEAR(rb.x - ra.x, 2.0f * s, 1e-4f);
  const float bottom = ra.y - 0.25f * s;
  struct Case {
    const char* what;
    Vec2 press;
    SceneObject* takes;
  };
  const Case cases[] = {
      {"on a cell", ra, &a},
      {"just below a's bottom edge", {ra.x, bottom - 0.05f * s}, &a},
      {"0.4 below a's bottom edge", {ra.x, bottom - 0.4f * s}, &a},
      {"0.5 below: out of reach", {ra.x, bottom - 0.5f * s}, nullptr},
      {"in the gap, nearer a", {ra.x + 0.95f * s, bottom + 0.01f * s}, &a},
      {"in the gap, nearer b", {ra.x + 1.07f * s, bottom + 0.01f * s}, &b},
      {"far above both", {ra.x + 1.0f * s, ra.y + 1.5f * s}, nullptr},
  };
  for (const Case& c : cases) {
    host.press(worldToScreen(c.press));
    host.frames(1);
    EXPECT_EQ(handler().Picked.get(), c.takes) << c.what;
    host.release(worldToScreen(c.press));
    host.frames(20);
  }
}

TEST_F(Feel, AFingerLiftsTheTileItCarriesAndTheMouseKeepsItsGrip) {
  open(2);
  for (bool finger : {false, true}) {
    SceneObject& tile = tray().child(0);
    const float s = tile.lossyScale().x;  // it grows to the board's scale about the grip
    const Vec2 grip = tile.position().xy() + Vec2{0.1f, 0.05f} * s;
    const Vec2 offset = (tile.position().xy() - grip) * (1 / s);
    pressAndCarry(grip, {0.5f, 1.0f}, finger);
    const Vec2 finger_at = engine().camera().screenToWorld(engine().pointer().position());
    const float lift = finger ? PickAndDrop::touchLift(engine().camera()) : 0.0f;
    EXPECT_NEAR(tile.position().x, finger_at.x + offset.x, 1e-3f) << (finger ? "finger" : "mouse");
    EXPECT_NEAR(tile.position().y, finger_at.y + offset.y + lift, 1e-3f)
        << (finger ? "finger" : "mouse");
    letGo();
    host.run(0.5);
  }
}

TEST_F(Feel, TheOutlineShowsExactlyWhenAReleaseWouldSnapAndWhereTo) {
  open(2);
  // One tile placed at column -2 blocks that place for the others.
  dragTileToCell(tray().child(0), 0, -2);
  ASSERT_EQ(placed().childCount(), 1);
  host.run(0.3);
  int snapped = 0, refused = 0;
  const Vec2 origin = cellCentre(0, 0);
  for (float dx = -1.5f; dx <= 1.5f; dx += 0.13f) {
    for (float dy = -0.6f; dy <= 0.9f; dy += 0.11f) {
      SceneObject& tile = tray().child(0);
      const Vec2 target = origin + Vec2{dx, dy};
      pressAndCarry(tile.position().xy(), target - tile.position().xy());
      const bool outlined = outlineShown();
      std::vector<Vec2> outlineCentres;
      if (outlined)
        for (const auto& c : look().outline()->components())
          if (auto* p = dynamic_cast<const Picture*>(c.get())) {
            Vec2 m{};
            for (Vec2 q : p->points) m = m + q * (1.0f / float(p->points.size()));
            outlineCentres.push_back(m);
          }
      letGo();
      const bool landed = tile.parent() == &placed();
      ASSERT_EQ(outlined, landed) << "release at " << dx << ", " << dy;
      if (landed) {
        ++snapped;
        ASSERT_EQ(outlineCentres.size(), size_t(tile.childCount()));
        for (int k = 0; k < tile.childCount(); ++k) {
          std::vector<Vec2> cell = cellCorners(tile.child(k));
          Vec2 m{};
          for (Vec2 q : cell) m = m + q * (1.0f / float(cell.size()));
          EXPECT_NEAR(m.x, outlineCentres[size_t(k)].x, 1e-3f) << "the outline is where it lands";
          EXPECT_NEAR(m.y, outlineCentres[size_t(k)].y, 1e-3f);
        }
        // Back off the board for the next release.
        dragTile(tile, {0, 6});
        host.run(0.2);
      } else {
        ++refused;
        host.run(0.3);
      }
    }
  }
  EXPECT_GT(snapped, 5);
  EXPECT_GT(refused, 50);
}

TEST_F(Feel, AReleaseUpToAboutHalfACellFromARightPlaceSnapsThere) {
  open(2);
  // Column 2 is the right-most place: no other place lies to its right or below it.
  const Vec2 place = cellCentre(0, 2);
  struct Case {
    Vec2 offset;
    bool snaps;
  };
  const Case cases[] = {
      {{0.27f, 0}, true},   {{0.36f, 0}, false},     {{0, -0.24f}, true},
      {{0, -0.33f}, false}, {{0.19f, -0.19f}, true}, {{0.25f, -0.25f}, false},
  };
  for (const Case& c : cases) {
    SceneObject& tile = tray().child(0);
    dragTile(tile, place + c.offset);
    EXPECT_EQ(tile.parent() == &placed(), c.snaps) << c.offset.x << ", " << c.offset.y;
    if (tile.parent() == &placed()) {
      EXPECT_NEAR(tile.position().x, place.x, 1e-5f);
      EXPECT_NEAR(tile.position().y, place.y, 1e-5f);
      dragTile(tile, {0, 6});
    }
    host.run(0.3);
  }
}

TEST_F(Feel, ALandingTicksARefusedDropOnTheBoardBuzzesAndTheSwitchStopsBoth) {
  open(2);
  std::vector<int> buzzes;
  engine().services().vibrate = [&](int ms) { buzzes.push_back(ms); };
  dragTile(tray().child(0), cellCentre(1, 2));  // a turned cell under an upright reference
  host.frames(3);
  screenshot("readable-miss");
  ASSERT_EQ(buzzes.size(), 1u) << "a refused drop on the board is felt";
  const int miss = buzzes[0];
  host.run(0.3);
  dragTileToCell(tray().child(0), 0, 0);
  ASSERT_EQ(buzzes.size(), 2u);
  EXPECT_LT(buzzes[1], miss) << "a landing is a lighter tick than a miss";
  host.run(0.3);
  dragTile(tray().child(0), tray().child(0).position().xy() + Vec2{0, 0.3f});
  EXPECT_EQ(buzzes.size(), 2u) << "a tile put back in the tray is no miss";

  prefs().setInt(kHapticsKey, 1);
  host.run(0.3);
  dragTile(tray().child(0), cellCentre(1, 2));
  EXPECT_EQ(buzzes.size(), 2u) << "switched off";
}

TEST_F(Feel, ARefusedDropReturnsAtOnceSilentlyAndItsPictureEasesBack) {
  open(2);
  dragTileToCell(tray().child(0), 0, 0);
  host.run(1.0);  // the tray closes its gap and settles
  SceneObject& tile = tray().child(0);
  const int slot = tile.siblingIndex();
  // Let go a little off the place the first tile holds: none of its four cells fits there.
  pressAndCarry(tile.position().xy(), cellCentre(0, 0) + Vec2{0.12f, 0.06f} - tile.position().xy());
  ASSERT_FALSE(outlineShown());
  screenshot("refused-drop-carried");
  const Vec2 releasedAt = tile.position().xy();
  const int sounds = int(host.audio().events().size());
  letGo();
  ASSERT_EQ(tile.parent(), &tray());
  EXPECT_EQ(tile.siblingIndex(), slot);
  EXPECT_NEAR(tile.localPosition().x, geometry::traySlotX(slot), 1e-5f) << "back at once";
  EXPECT_EQ(int(host.audio().events().size()), sounds) << "silently";

  // The picture starts where the tile was let go and reaches the tray place in about 0.2 s.
  const SceneObject& drawn = tile.child(0).child(0);
  EXPECT_NEAR(drawn.position().x, releasedAt.x, 0.02f);
  EXPECT_NEAR(drawn.position().y, releasedAt.y, 0.02f);
  ASSERT_NE(look().tint(), nullptr) << "the board cells that refused it are tinted";
  // On the board's own cells (under the tile already there, with a rim over it).
  std::vector<const Picture*> tinted;
  for (const auto& c : look().tint()->components())
    if (auto* p = dynamic_cast<const Picture*>(c.get())) tinted.push_back(p);
  ASSERT_EQ(tinted.size(), 4u);
  for (const Picture* p : tinted) {
    bool onACell = false;
    for (SceneObject* cell : board().children()) {
      const std::vector<Vec2> corners = cellCorners(*cell);
      onACell =
          onACell || (corners.size() == p->points.size() &&
                      std::equal(corners.begin(), corners.end(), p->points.begin(),
                                 [](Vec2 a, Vec2 b) { return lengthSquared(a - b) < 1e-8f; }));
    }
    EXPECT_TRUE(onACell) << "a tint spills off the board's cells";
  }
  host.frames(4);
  screenshot("refused-drop");
  // The picture moves by itself: the host is asked for every frame until it rests.
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(engine().frame(HeadlessHost::kFrameTime).wantsFrame) << "frame " << i;
  host.run(0.25);
  EXPECT_NE(look().tint(), nullptr) << "the tint lasts about half a second";
  bool shook = false;
  for (int i = 0; i < 20; ++i) {
    host.frames(1);
    shook = shook || std::fabs(drawn.position().x - tile.child(0).position().x) > 1e-3f;
  }
  EXPECT_TRUE(shook) << "the returned tile's picture shakes";
  host.run(0.3);
  EXPECT_NEAR(drawn.position().x, tile.child(0).position().x, 1e-4f);
  EXPECT_NEAR(drawn.position().y, tile.child(0).position().y, 1e-4f);
  EXPECT_FALSE(look().settling());
  EXPECT_EQ(look().tint(), nullptr) << "the tint is gone after a moment";
}

TEST_F(Feel, MidDragByFingerWithTheLandingOutline) {
  open(2);
  SceneObject& tile = tray().child(1);
  const Vec2 target = cellCentre(0, 0) + Vec2{0.2f, 0.17f};
  // The finger stays below the tile it lifts.
  pressAndCarry(tile.position().xy(),
                target - Vec2{0, PickAndDrop::touchLift(engine().camera())} - tile.position().xy(),
                true);
  EXPECT_TRUE(outlineShown());
  screenshot("mid-drag-outline");
  letGo();
  EXPECT_EQ(tile.parent(), &placed());
}

// A touch that does not move leaves a placed tile where it lies: a tap, a hold, a finger that
// trembles a pixel or two; the mouse does the same.
TEST_F(Feel, ATapOrAHoldOnAPlacedTileLeavesItInPlace) {
  open(2);
  SceneObject& tile = tray().child(0);
  dragTileToCell(tile, 0, -2);
  ASSERT_EQ(tile.parent(), &placed());
  host.run(1.2);
  const Vec2 place = tile.position().xy();
  struct Case {
    const char* what;
    double hold;    // seconds between the press and the release
    float tremble;  // pixels the pointer wanders meanwhile
    bool finger;
  };
  const Case cases[] = {
      {"a finger's tap", 0.04, 0, true},
      {"a finger held 0.3 s", 0.3, 0, true},
      {"a finger held 0.3 s, trembling", 0.3, 2, true},
      {"a click", 0.04, 0, false},
      {"the mouse held 0.3 s", 0.3, 0, false},
  };
  // Pressed on the tile's upper cell, away from its reference cell.
  const Vec2 grip = worldToScreen(tile.child(3).position().xy());
  for (const Case& c : cases) {
    if (c.finger)
      host.pressFinger(grip);
    else
      host.press(grip);
    host.frames(1);
    ASSERT_EQ(handler().Picked.get(), &tile) << c.what;
    host.move(grip + Vec2{c.tremble, -c.tremble});
    host.run(c.hold);
    // It follows the pointer's tremble, no more: no lift.
    const float follows = 1.5f * c.tremble / engine().camera().pixelsPerWorldUnit() + 1e-4f;
    EXPECT_NEAR(tile.position().x, place.x, follows) << c.what << ": held";
    EXPECT_NEAR(tile.position().y, place.y, follows) << c.what << ": held";
    host.release(grip + Vec2{c.tremble, -c.tremble});
    host.frames(2);
    EXPECT_EQ(tile.parent(), &placed()) << c.what;
    EXPECT_NEAR(tile.position().x, place.x, 1e-4f) << c.what;
    EXPECT_NEAR(tile.position().y, place.y, 1e-4f) << c.what;
    host.run(0.3);
  }
}

// On the board a press takes only the tile whose cell is under it: not one beside an empty
// cell, however near.
TEST_F(Feel, APressOnAnEmptyBoardCellTakesNoTile) {
  open(2);
  SceneObject& tile = tray().child(0);
  dragTileToCell(tile, 0, -2);
  ASSERT_EQ(tile.parent(), &placed());
  host.run(1.2);
  const Vec2 place = tile.position().xy();
  // Cell (0, 0) is the free upright cell beside the tile (which covers columns -2 and -1);
  // its left corner touches the tile.
  const Vec2 beside = cellCentre(0, 0);
  for (Vec2 at : {beside, beside + Vec2{-0.15f, -0.1f}, beside + Vec2{-0.2f, -0.2f}}) {
    for (bool finger : {true, false}) {
      if (finger)
        host.pressFinger(worldToScreen(at));
      else
        host.press(worldToScreen(at));
      host.frames(1);
      EXPECT_EQ(handler().Picked.get(), nullptr) << (finger ? "finger" : "mouse");
      host.move(worldToScreen(at + Vec2{1, 1}));
      host.frames(3);
      host.release(worldToScreen(at + Vec2{1, 1}));
      host.frames(2);
      EXPECT_EQ(tile.parent(), &placed());
      EXPECT_NEAR(tile.position().x, place.x, 1e-4f);
      EXPECT_NEAR(tile.position().y, place.y, 1e-4f);
    }
  }
}

// The landing outline shows around a finger: its edges are drawn over the carried tile.
TEST_F(Feel, TheLandingOutlineIsDrawnOverTheCarriedTile) {
  open(2);
  SceneObject& tile = tray().child(1);
  const Vec2 target = cellCentre(0, 0);
  pressAndCarry(tile.position().xy(),
                target - Vec2{0, PickAndDrop::touchLift(engine().camera())} - tile.position().xy(),
                true);
  ASSERT_TRUE(outlineShown());
  int tileOrder = -100;
  for (const SceneObject* colour : tile.child(0).children())
    if (colour->shown())
      for (auto& c : colour->components())
        if (auto* p = dynamic_cast<const Picture*>(c.get()))
          tileOrder = std::max(tileOrder, p->order);
  ASSERT_GT(look().outline()->childCount(), 0);
  int edgeOrder = -100;
  for (auto& c : look().outline()->child(0).components())
    if (auto* p = dynamic_cast<const Picture*>(c.get()); p && p->edgeColor.a > 0.5f)
      edgeOrder = std::max(edgeOrder, p->order);
  EXPECT_GT(edgeOrder, tileOrder);
  // Both are drawn on the place itself, at the board's scale, whatever the tray's scale is:
  // the middle of each drawn cell is the centre of a board cell.
  for (const SceneObject* o : {look().outline(), &look().outline()->child(0)})
    for (auto& c : o->components())
      if (auto* p = dynamic_cast<const Picture*>(c.get()); p && p->points.size() == 3) {
        const Affine2 m = o->worldMatrix();
        // The middle of the triangle's bounding box, which is where a cell stands.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Vec2 q : p->points) {
          const Vec2 w = m.apply(q);
          lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
          hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
        const Vec2 mid = (lo + hi) * 0.5f;
        bool onACell = false;
        for (const SceneObject* cell : board().children())
          if (std::hypot(cell->position().x - mid.x, cell->position().y - mid.y) < 0.02f)
            onACell = true;
        EXPECT_TRUE(onACell) << o->name() << " draws a cell at (" << mid.x << ", " << mid.y << ")";
      }
  letGo();
}

}  // namespace
}  // namespace trigon::testing
