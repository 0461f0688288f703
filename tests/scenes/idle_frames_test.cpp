// The game asks its host for frames only while something on screen moves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/draw_list.h"
#include "platform/native/cairo_canvas.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon {
namespace {

class IdleFrames : public testing::ScreenFixture {
 protected:
  // Runs frames until one says nothing moves, for at most `seconds` of game time.
  FrameResult settle(double seconds) {
    FrameResult r;
    const double end = engine().time() + seconds;
    do {
      r = engine().frame(HeadlessHost::kFrameTime);
    } while (r.wantsFrame && engine().time() < end);
    return r;
  }
};

TEST_F(IdleFrames, AStillGameScreenSleepsUntilItsNextTimer) {
  setupGame(engine(), {"", 5});
  startGame(engine(), {"", 5});
  FrameResult r = settle(5);
  ASSERT_FALSE(r.wantsFrame) << "the game screen of level 5 never came to rest";
  // Still before the board's cells are counted, half a second after the build: it sleeps
  // until then.
  EXPECT_LE(r.nextDeadline, 0.5);
  host.run(0.6);
  r = settle(5);
  ASSERT_FALSE(r.wantsFrame);
  // The play-time task waits for its next report; nothing else is due.
  EXPECT_TRUE(std::isfinite(r.nextDeadline));
  EXPECT_GT(r.nextDeadline, 10);
  ASSERT_TRUE(shown("Game"));
}

TEST_F(IdleFrames, TheMenuKeepsFramesComingWhileItsStartControlPulses) {
  launchToMenu();
  host.run(2);
  EXPECT_TRUE(engine().frame(HeadlessHost::kFrameTime).wantsFrame);
}

TEST_F(IdleFrames, WhileTheStartControlPulsesOnlyItsPartOfTheMenuIsRepainted) {
  launchToMenu();
  host.run(1);
  draw::DrawList before(1, 1), after(1, 1);
  host.draw(before);
  host.frames(1);
  host.draw(after);
  const auto area = draw::changedArea(before, after);
  ASSERT_TRUE(area.has_value()) << "the start control did not move";
  const float screen = float(after.width()) * float(after.height());
  EXPECT_LT(area->w * area->h, 0.1f * screen);
}

// The host's kept picture, repainted only where frames changed, against the same frame drawn
// whole on a fresh picture. Cairo steps a path's edges from the top of what it draws, so an
// anti-aliased edge cut by repainted areas may come out a level or two of 255 apart; a command
// left out or drawn twice, or a stale part of the picture, differs by far more. Where
// translucent shapes stack over such an edge the levels add up, and a caller may allow more.
bool keptPictureIsWhole(HeadlessHost& host, int edgeRounding = 2) {
  host.present();
  draw::CairoCanvas& kept = *host.picture();
  const draw::DrawList& frame = host.presenter().shown();
  draw::CairoCanvas whole(frame.width(), frame.height());
  frame.replay(whole);
  const std::size_t bytes = std::size_t(kept.stride()) * std::size_t(kept.height());
  return std::equal(
      kept.data(), kept.data() + bytes, whole.data(),
      [&](unsigned char a, unsigned char b) { return std::abs(int(a) - int(b)) <= edgeRounding; });
}

TEST_F(IdleFrames, PartlyRepaintedPicturesAreThoseOfWholeRepaints) {
  launchToMenu();
  host.present();
  for (int i = 0; i < 40; ++i) {  // more than a whole pulse
    engine().frame(0.05 + 0.01 * (i % 7));
    host.present();
  }
  EXPECT_GT(host.presenter().partialRepaints(), 30);
  // The backdrop under the control was drawn once, and a kept layer copied for every repaint
  // after (the backdrop's, then that of all below the control).
  EXPECT_EQ(host.presenter().backdropsDrawn(), 1);
  EXPECT_LE(host.presenter().stillsDrawn(), 1);
  EXPECT_GT(host.presenter().keptCopies(), 30);
  EXPECT_TRUE(keptPictureIsWhole(host)) << "the pulsing menu";

  tap("Canvas/Menu/StartButton");
  ASSERT_TRUE(runUntil([&] { return shown("Stage"); }, 2));
  host.present();
  EXPECT_TRUE(keptPictureIsWhole(host)) << "the stage after the menu";
}

TEST_F(IdleFrames, ACarriedTileLeavesThePictureOfAWholeRepaint) {
  setupGame(engine(), {"", 5});
  startGame(engine(), {"", 5});
  host.run(1.5);
  host.present();
  const testing::SolvedLevel level = testing::solvedLevel();
  ASSERT_FALSE(level.places.empty());
  SceneObject* tile = gm().trayTileOfColour(level.tiles[0].color);
  ASSERT_NE(tile, nullptr);
  Camera& camera = engine().camera();
  const Vec2 from = camera.worldToScreen(tile->position().xy());
  const Vec2 to = camera.worldToScreen(GameManager::Instance->cellCentre(level.places[0]));
  host.pressFinger(from);
  for (int i = 1; i <= 12; ++i) {
    host.move(from + (to - from) * (float(i) / 12));
    host.frames(1);
    host.present();
  }
  // All but the carried tile stayed the same: it is kept in a layer and copied.
  EXPECT_GE(host.presenter().stillsDrawn(), 1);
  EXPECT_TRUE(keptPictureIsWhole(host)) << "a tile held over the board";
  // Carried under a button drawn above it, it must not come out over the button.
  const Vec2 button = camera.canvasToScreen(get("Canvas/Game/BackgroundButton").position().xy());
  for (int i = 1; i <= 12; ++i) {
    host.move(to + (button - to) * (float(i) / 12));
    host.frames(1);
    host.present();
  }
  // The button's translucent shadow, cut by repainted areas, comes out up to 6 levels apart;
  // a tile drawn over the button differs by far more.
  EXPECT_TRUE(keptPictureIsWhole(host, 8)) << "a tile held under a button";
  host.move(to);
  host.frames(1);
  host.present();
  host.release(to);
  for (int i = 0; i < 30; ++i) {
    host.frames(1);
    host.present();
  }
  EXPECT_TRUE(keptPictureIsWhole(host)) << "the tile dropped onto its place";
}

TEST_F(IdleFrames, AnotherBackgroundIsKeptInPlaceOfTheOldOne) {
  setupGame(engine(), {"", 5});
  startGame(engine(), {"", 5});
  auto presentFor = [&](double seconds) {
    const double end = engine().time() + seconds;
    while (engine().time() < end) {
      host.frames(1);
      host.present();
    }
  };
  presentFor(1.5);
  const long drawn = host.presenter().backdropsDrawn();
  EXPECT_GE(drawn, 1);
  tap("Canvas/Game/BackgroundButton");
  presentFor(1.2);  // the selector slides in over the kept backdrop
  EXPECT_EQ(host.presenter().backdropsDrawn(), drawn);
  EXPECT_TRUE(keptPictureIsWhole(host)) << "the open background selector";
  tap("Canvas/Game/BackgroundSelector/Choice 2");
  presentFor(0.5);
  EXPECT_TRUE(keptPictureIsWhole(host)) << "the second background";
  // The new backdrop is drawn into the layer once the next repaint finds it unchanged.
  tap("Canvas/Game/BackgroundSelector/Done");
  presentFor(1.2);
  EXPECT_EQ(host.presenter().backdropsDrawn(), drawn + 1);
  EXPECT_TRUE(keptPictureIsWhole(host)) << "the second background, the selector closed";
}

TEST_F(IdleFrames, AStillStageSleeps) {
  launchToMenu();
  tap("Canvas/Menu/StartButton");
  ASSERT_TRUE(runUntil([&] { return shown("Stage"); }, 2));
  EXPECT_FALSE(settle(3).wantsFrame) << "the stage never came to rest";
}

}  // namespace
}  // namespace trigon
