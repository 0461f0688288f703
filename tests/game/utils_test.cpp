// Deferred actions: run once in a later frame after their delay, and die with their carrier.
#include "game/utils.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

// Exercises Utils::Invoke against a running engine. SetUp builds a scene with one object that
// carries Utils and lets a frame pass, so the static call has a live component to work with. Each
// action appends a letter to ran, so the string records both which actions ran and in what order.
class Deferred : public EngineFixture {
 protected:
  void SetUp() override {
    load([this](Scene& s) {
      carrier = &s.create("Systems");
      carrier->addComponent<Utils>();
    });
    frames(1);
  }
  SceneObject* carrier = nullptr;
  std::string ran;
};

TEST_F(Deferred, AShorterDelayScheduledLaterRunsFirst) {
  Utils::Invoke(0.5f, [this] { ran += "a"; });
  Utils::Invoke(0.1f, [this] { ran += "b"; });
  step(0.2);
  EXPECT_EQ(ran, "b");
  // Brings the total to 0.6 s, past the 0.5 s delay; the first step stopped at 0.2 s, between the
  // two delays.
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

TEST_F(Deferred, AnEmptyActionDoesNothingAndRaisesNoError) {
  Utils::Invoke(1, {});
  step(1.2);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(Deferred, PendingActionsDieWithTheObjectThatCarriesUtils) {
  Utils::Invoke(0.3f, [this] { ran += "a"; });
  carrier->destroy();
  // Goes past the 0.3 s delay, so an action that outlived its carrier would show up in ran.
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
