// Tweens: easing values, ping-pong legs and completion, targets that go away.
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/draw/picture.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Checks tweens at three levels: the bare easing function, the runner driven by hand with explicit
// time steps, and tweens bound to scene objects that the engine advances through step(). The
// runner tests hand in lambdas that record progress and completions, so timing can be checked
// without a scene. The scene tests then look at the objects themselves and at the error log.
TEST(Easing, EaseInBackUndershootsThenArrives) {
  struct Case {
    // The values follow t * t * (2.70158 * t - 1.70158): at 0.5 that is 0.25 * -0.35079, about
    // -0.0877, so the curve first runs below zero.
    float t, expected;
  } cases[] = {
      {0.0f, 0.0f}, {0.25f, -0.0641365f}, {0.5f, -0.0876975f}, {0.75f, 0.1825903f}, {1.0f, 1.0f}};
  for (auto c : cases) EXPECT_NEAR(tween::ease(tween::Ease::InBack, c.t), c.expected, 1e-5f) << c.t;
  EXPECT_FLOAT_EQ(tween::ease(tween::Ease::Linear, 0.3f), 0.3f);
}

TEST(TweenRunner, PingPongGoesOutAndBackThenCompletesAfterTheLastLeg) {
  tween::Runner runner;
  float value = -1;
  int completions = 0;
  tween::Motion motion;
  motion.duration = 0.5f;
  // A count of 2 means two round trips, so four legs of 0.5 s and 2.0 s in all.
  motion.pingPong = 2;
  motion.apply = [&](float t) {
    value = t;
    return true;
  };
  motion.onComplete = [&] { ++completions; };
  runner.add(motion);
  runner.advance(0.5f);
  EXPECT_NEAR(value, 1.0f, 1e-5f);  // end of the first leg out
  runner.advance(0.25f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);  // half way back
  // One large step from 0.75 s to 1.95 s crosses two turning points, at 1.0 s and 1.5 s.
  runner.advance(1.2f);
  EXPECT_EQ(completions, 0);  // 1.95 s of 2.0 s
  runner.advance(0.05f);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(value, 0.0f, 1e-6f);  // a ping-pong ends where it began
  EXPECT_EQ(runner.activeCount(), 0);
}

TEST(TweenRunner, PingPongWithoutEndNeverCompletes) {
  tween::Runner runner;
  int completions = 0;
  tween::Motion motion;
  motion.duration = 0.1f;
  motion.pingPong = tween::kForever;
  motion.apply = [](float) { return true; };
  motion.onComplete = [&] { ++completions; };
  runner.add(motion);
  // 1000 steps of 0.05 s make 50 s, or 500 legs.
  for (int i = 0; i < 1000; ++i) runner.advance(0.05f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(runner.activeCount(), 1);
}

class SceneTweens : public testing::EngineFixture {};

TEST_F(SceneTweens, MoveLocalXWithEaseInBackLandsExactlyOnTime) {
  auto& panel = scene().create("panel");
  panel.setLocalPosition({1200, 40, 0});
  bool done = false;
  tweens::moveLocalX(panel, 0, 0.7f).setEaseInBack().setOnComplete([&] { done = true; });
  // Half of the 0.7 s: the eased value is about -0.088, which puts x near 1305.
  step(0.35);
  EXPECT_GT(panel.localPosition().x, 1200.0f);  // backs off before sliding in
  EXPECT_FALSE(done);
  step(0.35);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(panel.localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(panel.localPosition().y, 40.0f);
}

TEST_F(SceneTweens, ATweenWhoseTargetWasRemovedEndsSilently) {
  auto& pic = scene().create("pic");
  Picture& p = pic.addComponent<Picture>(Picture::rect(1, 1), Color{1, 1, 1, 1});
  bool done = false;
  tweens::color(p, Color{1, 1, 1, 0.6f}, 0.65f).setLoopPingPong(5).setOnComplete([&] {
    done = true;
  });
  step(1.0);
  pic.destroy();
  // Five round trips of 0.65 s legs last 6.5 s. The steps add up to 8 s, so a tween still running
  // would have called its completion by now.
  step(7.0);
  EXPECT_FALSE(done);
  EXPECT_EQ(engine.tweens().activeCount(), 0);
  EXPECT_EQ(logged.errorCount(), 0);
}

}  // namespace
}  // namespace trigon
