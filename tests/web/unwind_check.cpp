// Built as the browser build is (em++, wasm exceptions, and this file without its unwinding
// clean-ups, as it has no catch): a component's fault raised deep in calls that run no
// destructors on the way still reaches the scene's boundary, is logged once, and every
// component plays on. Prints "unwind check: ok" or what went wrong (unwind_test.mjs runs it).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/error.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

// Frames that hold memory of their own when the fault passes through them.
[[gnu::noinline]] void fail(const std::string& what, int depth) {
  std::vector<std::string> held(3, what);
  if (depth == 0) throw Error(held.back());
  fail(what + ".", depth - 1);
}

// Counts its steps; one of them faults when `faultAt` is that step.
class Stepper : public ComponentOf<Stepper> {
 public:
  TRIGON_COMPONENT(Stepper)
  explicit Stepper(int faultAt = -1) : faultAt(faultAt) {}
  void update() override {
    ++steps;
    if (steps == faultAt) fail("update fault", 4);
  }
  int faultAt;
  int steps = 0;
};

// A delayed call that faults, and a start that faults.
class LateFault : public ComponentOf<LateFault> {
 public:
  TRIGON_COMPONENT(LateFault)
  void start() override {
    invokeLater(0.05f, [] { fail("delayed fault", 3); });
    fail("start fault", 2);
  }
};

int check() {
  log::Capture logged;
  MemoryPreferenceStore prefs;
  Services services;
  services.prefs = &prefs;
  Engine engine(services);
  Stepper* faulty = nullptr;
  Stepper* steady = nullptr;
  engine.registerScene(1, [&](Scene& scene) {
    faulty = &scene.create("Faulty").addComponent<Stepper>(3);
    steady = &scene.create("Steady").addComponent<Stepper>();
    scene.create("Late").addComponent<LateFault>();
  });
  engine.loadSceneNow(1);
  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60.0);

  std::vector<std::string> wrong;
  const std::string text = logged.text();
  for (const char* line :
       {"Faulty: update Stepper: update fault....", "Late: start LateFault: start fault..",
        "Late: routine of LateFault: delayed fault..."})
    if (text.find(line) == std::string::npos)
      wrong.push_back(std::string("no line \"") + line + "\"");
  if (logged.errorCount() != 3)
    wrong.push_back("errors logged: " + std::to_string(logged.errorCount()));
  if (!faulty || faulty->steps != 10) wrong.push_back("the faulty component stopped");
  if (!steady || steady->steps != 10) wrong.push_back("the steady component stopped");
  if (wrong.empty()) {
    std::printf("unwind check: ok\n");
    return 0;
  }
  for (const std::string& w : wrong) std::printf("unwind check: %s\n", w.c_str());
  std::printf("log:\n%s", text.c_str());
  return 1;
}

}  // namespace
}  // namespace trigon

int main() {
  return trigon::check();
}
