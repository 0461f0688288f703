// A bare engine with a memory store, stepped by hand at 60 Hz.
#pragma once
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/native/thread_task_runner.h"
#include "platform/store/preference_store.h"

namespace trigon::testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : engine(makeServices()) {}
  Services makeServices() {
    Services s;
    s.prefs = &prefs;
    s.tasks = &tasks;
    return s;
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
  }
  void step(double seconds) {
    const double end = engine.time() + seconds - 1e-9;
    while (engine.time() < end) frames(1);
  }
  // Builds a scene from `build` as build index 1 and loads it at once.
  void load(std::function<void(Scene&)> build) {
    engine.registerScene(1, std::move(build));
    engine.loadSceneNow(1);
  }
  Scene& scene() { return engine.scene(); }

  MemoryPreferenceStore prefs;
  ThreadTaskRunner tasks;
  log::Capture logged;
  Engine engine;
};

}  // namespace trigon::testing
