// Deferred actions: run once in a later frame after their delay, and die with their carrier.
#include "interaction/deferred_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

// Checks when deferred actions run and what cancels them. SetUp puts Utils on a carrier object and
// lets one frame pass before a test schedules anything. Actions leave their trace in ran, or in
// captured locals where exact times matter. ScheduleOnce covers calls made from within a frame,
// while the other tests schedule between frames.
class Deferred : public EngineFixture {
 protected:
  void SetUp() override {
    load([this](Scene& s) {
      carrier = &s.create("Systems");
      carrier->addComponent<Utils>();
    });
    frames(1);
  }
  ObjectRef carrier;
  std::string ran;
};

TEST_F(Deferred, AShorterDelayScheduledLaterRunsFirst) {
  Utils::Invoke(0.5f, [this] { ran += "a"; });
  Utils::Invoke(0.1f, [this] { ran += "b"; });
  step(0.2);
  EXPECT_EQ(ran, "b");
  step(0.4);
  EXPECT_EQ(ran, "ba");
  step(1.0);
  EXPECT_EQ(ran, "ba") << "each runs once";
}

TEST_F(Deferred, ZeroDelayNeverRunsDuringTheCall) {
  Utils::Invoke(0, [this] { ran += "a"; });
  EXPECT_EQ(ran, "");
  frames(1);
  EXPECT_EQ(ran, "a");
}

// Schedules from inside a frame's per-frame step, as a button press or a drop does.
struct ScheduleOnce : ComponentOf<ScheduleOnce> {
  TRIGON_COMPONENT(ScheduleOnce)
  float delay = 0;
  std::function<void()> action;
  void update() override {
    // The exchange empties action as it hands it over, so later updates find nothing to schedule
    // and the action is queued once.
    if (action) Utils::Invoke(delay, std::exchange(action, {}));
  }
};

TEST_F(Deferred, ScheduledInsideAFrameCountsFromThatFrame) {
  for (float delay : {0.0f, 0.5f}) {
    SCOPED_TRACE(delay);
    SceneObject& scheduler = scene().create("Scheduler");
    auto& once = scheduler.addComponent<ScheduleOnce>();
    double scheduledAt = -1, ranAt = -1;
    // If the action never runs, ranFrame stays 0 and the greater-than check below fails.
    uint64_t scheduledFrame = 0, ranFrame = 0;
    once.delay = delay;
    // Captures loop locals by reference, so the action must run before the iteration ends; the
    // one-second step outlasts both delays.
    once.action = [&] {
      ranAt = engine.time();
      ranFrame = engine.frameCount();
    };
    frames(1);
    // Read right after the single frame in which update() scheduled the action, so both values
    // belong to that frame.
    scheduledAt = engine.time();
    scheduledFrame = engine.frameCount();
    step(1.0);
    EXPECT_GT(ranFrame, scheduledFrame) << "never in the frame that scheduled it";
    EXPECT_GE(ranAt - scheduledAt, delay - 1e-6);
    // Allows one frame of lateness at 60 frames a second: a 0.5 s delay must end between 0.5 and
    // about 0.517 s, with 1e-6 for rounding.
    EXPECT_LT(ranAt - scheduledAt, delay + 1.0 / 60 + 1e-6);
    scheduler.destroy();
  }
}

TEST_F(Deferred, AnEmptyActionDoesNothingAndRaisesNoError) {
  Utils::Invoke(1, {});
  step(1.2);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(Deferred, PendingActionsDieWithTheObjectThatCarriesUtils) {
  Utils::Invoke(0.3f, [this] { ran += "a"; });
  carrier->destroy();
  step(0.5);
  EXPECT_EQ(ran, "");
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(Deferred, PendingActionsDieWithASceneReload) {
  Utils::Invoke(0.3f, [this] { ran += "a"; });
  engine.loadScene(1);
  step(0.5);
  EXPECT_EQ(ran, "");
}

}  // namespace
}  // namespace trigon::testing
