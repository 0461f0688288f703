// The game asks its host for frames only while something on screen moves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/draw_list.h"
#include "tests/scenes/screen_fixture.h"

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

TEST_F(IdleFrames, AStillStageSleeps) {
  launchToMenu();
  tap("Canvas/Menu/StartButton");
  ASSERT_TRUE(runUntil([&] { return shown("Stage"); }, 2));
  EXPECT_FALSE(settle(3).wantsFrame) << "the stage never came to rest";
}

}  // namespace
}  // namespace trigon
