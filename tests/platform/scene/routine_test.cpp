// Resumable routines and delayed calls on game time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Checks that routines and delayed calls resume on game time and end with their object. The
// component's coroutine notes the engine time at its start and after each of two waits, so the
// number of marks tells how far it got and their differences how long it waited.
class Holder : public ComponentOf<Holder> {
 public:
  TRIGON_COMPONENT(Holder)
  std::vector<double> marks;
  Routine steps() {
    marks.push_back(engine().time());
    co_await waitSeconds(0.5f);
    marks.push_back(engine().time());
    co_await waitSeconds(1.0f);
    marks.push_back(engine().time());
  }
};

class Routines : public testing::EngineFixture {
 protected:
  Holder& holder() {
    // Made on first use; later calls find the same component again.
    if (!obj) {
      obj = &scene().create("holder");
      obj->addComponent<Holder>();
    }
    return *obj->getComponent<Holder>();
  }
  ObjectRef obj;
};

TEST_F(Routines, WaitResumesInTheFirstFrameThatTimeHasPassed) {
  frames(1);
  Holder& h = holder();
  h.startRoutine(h.steps());
  ASSERT_EQ(h.marks.size(), 1u);  // ran to its first wait at once
  step(0.5);
  ASSERT_EQ(h.marks.size(), 2u);
  EXPECT_NEAR(h.marks[1] - h.marks[0], 0.5, 1e-6);
  // The second wait counts from where the first one ended, so a full second is needed here.
  step(1.0);
  ASSERT_EQ(h.marks.size(), 3u);
  EXPECT_NEAR(h.marks[2] - h.marks[1], 1.0, 1e-6);
}

TEST_F(Routines, EndWhenTheirObjectIsRemovedOrHidden) {
  Holder& h = holder();
  h.startRoutine(h.steps());
  obj->setActive(false);
  step(2);
  // Two seconds is past the first wait, so a second mark would mean the hidden routine had gone
  // on.
  EXPECT_EQ(h.marks.size(), 1u);

  auto& other = scene().create("other");
  Holder& h2 = other.addComponent<Holder>();
  h2.startRoutine(h2.steps());
  other.destroy();
  step(2);
  // h2 went with its object and cannot be read any more, so the scene's count is checked instead;
  // it covers the hidden routine too.
  EXPECT_EQ(scene().pendingRoutines(), 0);
}

TEST_F(Routines, ADelayOfZeroStillWaitsForALaterFrame) {
  Holder& h = holder();
  int runs = 0;
  h.invokeLater(0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  frames(1);
  EXPECT_EQ(runs, 1);
  frames(3);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace trigon
