// One engine frame of a busy scene: 1,000 objects with a small per-frame step each, 200 of
// them moved by tweens that never end and 200 routines waiting a long time.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/store/preference_store.h"

namespace {
using namespace trigon;

constexpr int kObjects = 1000;
constexpr int kTweens = 200;
// Routines go to the first 200 objects and tweens to the last 200, so no object carries both while
// the two counts together stay within kObjects.
constexpr int kRoutines = 200;

class Ticker : public ComponentOf<Ticker> {
 public:
  TRIGON_COMPONENT(Ticker)
  void update() override { ++ticks; }
  long ticks = 0;
};

class Sleeper : public ComponentOf<Sleeper> {
 public:
  TRIGON_COMPONENT(Sleeper)
  void start() override { startRoutine(sleep()); }

 private:
  Routine sleep() {
    // At 1/60 s a frame, one wait lasts about 60 million frames, so the routine stays pending
    // throughout a normal run.
    for (;;) co_await waitSeconds(1e6f);
  }
};

void buildBusyScene(Scene& scene) {
  SceneObject& root = scene.create("Root");
  for (int i = 0; i < kObjects; ++i) {
    SceneObject& o = scene.create("Object " + std::to_string(i), &root);
    // A grid 40 wide; the row uses integer division, so object 85 lands at (5, 2).
    o.setLocalPosition({float(i % 40), float(i / 40), 0});
    o.addComponent<Ticker>();
    if (i < kRoutines) o.addComponent<Sleeper>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  // Declared before the engine, which is therefore destroyed first, while the store its services
  // point to still exists.
  MemoryPreferenceStore prefs;
  Services services;
  services.prefs = &prefs;
  Engine engine(services);
  engine.registerScene(1, buildBusyScene);
  engine.loadSceneNow(1);
  engine.frame(1.0 / 60.0);  // the starts run here, and the routines reach their wait

  SceneObject& root = *engine.scene().find("Root");
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = root.child(kObjects - 1 - i);
    // Durations run from 0.5 to 2.49 s, which spreads the turning points over different frames.
    tweens::moveLocalX(o, o.localPosition().x + 5, 0.5f + 0.01f * float(i)).setLoopPingPong();
  }
  // Keeps the tweens' first frame out of the timing.
  engine.frame(1.0 / 60.0);

  for (auto _ : state) engine.frame(1.0 / 60.0);

  // Read after the timed loop, so a routine or tween count below 200 reveals that the load shrank.
  state.counters["routines"] = engine.scene().pendingRoutines();
  state.counters["objects"] = engine.scene().objectCount();
  state.counters["tweens"] = engine.tweens().activeCount();
}
BENCHMARK(BM_EngineFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
