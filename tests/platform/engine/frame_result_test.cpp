// What a frame tells its host: whether the next frame is wanted, and else how long it may sleep.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Scenes with routines, tweens, pointer input or self-moving components are run for some frames,
// and the result of a frame is checked: whether it wants another at once, whether slow frames
// would do, and when the next deadline falls. Most tests first run a few frames so that starts are
// done, then judge the next one. Later tests play the host, passing a long step to the engine and
// checking how far its clock moves. This component supplies the deadline: its routine waits, then
// counts one waking.
class Waiter : public ComponentOf<Waiter> {
 public:
  TRIGON_COMPONENT(Waiter)
  float wait = 1;
  int woken = 0;
  Routine run() {
    co_await waitSeconds(wait);
    ++woken;
  }
};

// Moves by itself in its per-frame step for a number of frames.
class Spinner : public ComponentOf<Spinner> {
 public:
  TRIGON_COMPONENT(Spinner)
  int framesLeft = 3;
  // The request is made only in a step that still had a frame to spend, so a count of 3 gives
  // exactly three requests and then silence.
  void update() override {
    if (framesLeft <= 0) return;
    --framesLeft;
    engine().requestFrame();
  }
};

class FrameResults : public testing::EngineFixture {
 protected:
  FrameResult frame() { return engine.frame(1.0 / 60.0); }
};

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Case {
  std::string name;
  std::function<void(Scene&)> build;
  bool wantsFrame;
  double deadline;  // seconds after the settled frame; kNever for none
};

class FrameResultCases : public FrameResults, public ::testing::WithParamInterface<Case> {};

TEST_P(FrameResultCases, SaysWhatTheNextFrameIsFor) {
  const Case& c = GetParam();
  load(c.build);
  frames(2);  // starts have run; anything made at load has taken its first step
  const FrameResult r = frame();
  EXPECT_EQ(r.wantsFrame, c.wantsFrame);
  // Infinity minus infinity is not a number, so a missing deadline is tested for directly and not
  // by difference.
  if (std::isinf(c.deadline))
    EXPECT_TRUE(std::isinf(r.nextDeadline)) << r.nextDeadline;
  else
    EXPECT_NEAR(r.nextDeadline, c.deadline, 1e-4);
}

SceneObject& hidden(Scene& s, const char* name) {
  SceneObject& o = s.create(name);
  o.setActive(false);
  return o;
}

// Deadlines count from the end of the judged frame, the third, so 3/60 s has already gone: a wait
// of 2 s leaves 1.95 and a tween of 0.5 s leaves 0.45. A hidden tween wants no frames, but one
// that ends still has a deadline for its completion, while an endless one has none. Being hidden
// is inherited from the parent.
INSTANTIATE_TEST_SUITE_P(
    Engine, FrameResultCases,
    ::testing::Values(
        Case{"NothingAtAll", [](Scene& s) { s.create("still"); }, false, kNever},
        Case{"ARoutineWaiting",
             [](Scene& s) {
               auto& w = s.create("w").addComponent<Waiter>();
               w.wait = 2;
               w.startRoutine(w.run());
             },
             false, 2 - 3.0 / 60},
        Case{"AShownTween",
             [](Scene& s) {
               tweens::scale(s.create("pulse"), {2, 2, 1}, 1).setLoopPingPong();
             },
             true, 0},
        Case{"AHiddenEndlessPulse",
             [](Scene& s) {
               tweens::scale(hidden(s, "pulse"), {2, 2, 1}, 1).setLoopPingPong();
             },
             false, kNever},
        Case{"AHiddenTweenThatEnds",
             [](Scene& s) { tweens::moveLocalX(hidden(s, "panel"), 5, 0.5f); }, false,
             0.5 - 3.0 / 60},
        Case{"AShownTweenUnderAHiddenParent",
             [](Scene& s) {
               SceneObject& child = s.create("child", &hidden(s, "screen"));
               tweens::scale(child, {2, 2, 1}, 1).setLoopPingPong();
             },
             false, kNever},
        Case{"AStepThatMovesSomething",
             [](Scene& s) { s.create("fx").addComponent<Spinner>().framesLeft = 100; }, true, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(FrameResults, APointerHeldOrQueuedWantsFrames) {
  load([](Scene& s) { s.create("still"); });
  frames(2);
  // Both events are queued before any frame runs, yet a frame takes only the press, so a quick tap
  // is still seen as down for one frame.
  engine.pointer().press({10, 10});
  engine.pointer().release({10, 10});
  EXPECT_TRUE(frame().wantsFrame);   // went down; the release waits for the next frame
  EXPECT_FALSE(frame().wantsFrame);  // went up: nothing more to read
  engine.pointer().press({10, 10});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame().wantsFrame);  // held
  engine.pointer().release({10, 10});
  EXPECT_FALSE(frame().wantsFrame);
}

TEST_F(FrameResults, AnEffectThatStopsMovingLetsTheHostSleep) {
  // No settling frames here, since the count starts with the very first frame.
  load([](Scene& s) { s.create("fx").addComponent<Spinner>().framesLeft = 3; });
  std::vector<bool> wanted;
  for (int i = 0; i < 6; ++i) wanted.push_back(frame().wantsFrame);
  // Three steps that move, then nothing.
  EXPECT_EQ(wanted, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(FrameResults, AHostThatSleptUntilTheDeadlineWakesTheRoutineInOneFrame) {
  Waiter* w = nullptr;
  load([&](Scene& s) {
    w = &s.create("w").addComponent<Waiter>();
    w->wait = 60;
    w->startRoutine(w->run());
  });
  frames(2);
  const FrameResult idle = frame();
  ASSERT_FALSE(idle.wantsFrame);
  const double before = engine.time();
  // The deadline is relative, so it can be passed as the length of the next frame. About 59.95 s
  // go by in one step, and the clock must take them in full because the host had been told it
  // could sleep.
  engine.frame(idle.nextDeadline);
  EXPECT_EQ(w->woken, 1);
  EXPECT_NEAR(engine.time() - before, idle.nextDeadline, 1e-9);
}

TEST_F(FrameResults, AnAmbientPulseAloneAsksForSlowFramesAndAnythingElseForFullOnes) {
  SceneObject* panel = nullptr;
  load([&](Scene& s) {
    // Marked ambient, the endless pulse still wants frames but accepts slow ones, as long as
    // nothing else needs the full rate.
    tweens::scale(s.create("pulse"), {1.1f, 1.1f, 1}, 0.5f).setLoopPingPong().setAmbient();
    panel = &s.create("panel");
  });
  frames(2);
  FrameResult r = frame();
  EXPECT_TRUE(r.wantsFrame);
  EXPECT_TRUE(r.ambient) << "the pulse alone";

  engine.pointer().press({10, 10});
  r = frame();
  EXPECT_TRUE(r.wantsFrame && !r.ambient) << "a finger is down";
  engine.pointer().release({10, 10});
  // Gives the engine time to read the release before the pulse is judged alone again.
  frames(2);
  EXPECT_TRUE(frame().ambient) << "the finger lifted";

  tweens::moveLocalX(*panel, 5, 0.5f);
  r = frame();
  EXPECT_TRUE(r.wantsFrame && !r.ambient) << "a panel slides";
  // The slide lasts 0.5 s, or 30 frames of 1/60 s, so 40 frames leave it finished.
  frames(40);
  EXPECT_TRUE(frame().ambient) << "the panel came to rest";

  // At 0.02 s the tween outlasts the one frame of about 0.0167 s run below, so its completion is
  // still due just after it.
  tweens::moveLocalX(*panel, 0, 0.02f);  // hidden, but its end falls due before a slow frame
  panel->setActive(false);
  EXPECT_FALSE(frame().ambient) << "a completion due sooner than the next slow frame";
}

TEST_F(FrameResults, ALongPauseWhileSomethingMovedCountsAsOneShortStep) {
  load([](Scene& s) { tweens::scale(s.create("pulse"), {2, 2, 1}, 1).setLoopPingPong(); });
  ASSERT_TRUE(frame().wantsFrame);
  const double before = engine.time();
  // The frame before wanted another, so this gap is a stall and not an agreed sleep: of the 30 s,
  // the clock takes only the maximum frame time.
  engine.frame(30);
  EXPECT_NEAR(engine.time() - before, Engine::kMaxFrameTime, 1e-9);
}

TEST_F(FrameResults, ASleepBeyondTheDeadlineIsCutToIt) {
  load([](Scene& s) {
    auto& w = s.create("w").addComponent<Waiter>();
    w.wait = 5;
    w.startRoutine(w.run());
  });
  frames(2);
  const FrameResult idle = frame();
  ASSERT_FALSE(idle.wantsFrame);
  const double before = engine.time();
  // The wait of 5 s has about 4.95 s left, and the clock moves by that much and not by the hour.
  engine.frame(3600);  // the machine was suspended for an hour
  EXPECT_NEAR(engine.time() - before, idle.nextDeadline, 1e-9);
}

}  // namespace
}  // namespace trigon
