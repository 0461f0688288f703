// Component calls: creation before any start, start before the first step, errors contained.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Checks when a scene calls its components by having small components write each call as text into
// one shared list, which most tests compare with an expected sequence. A test builds its scene
// through load, advances it with frames, then reads the list. The list is global, so the fixture
// empties it before each test, and some tests empty it again to look only at what follows. Two
// more components run a given callback from inside start, onEnable or onDestroy, so that the scene
// changes while it is making calls.
std::vector<std::string> gCalls;

class Recorder : public ComponentOf<Recorder> {
 public:
  TRIGON_COMPONENT(Recorder)
  explicit Recorder(std::string tag = "", int order = 0) : tag(std::move(tag)), order(order) {}
  void awake() override { gCalls.push_back("awake " + tag); }
  void start() override { gCalls.push_back("start " + tag); }
  void update() override {
    // Noted before the throw, so a failing update still shows in the list.
    gCalls.push_back("update " + tag);
    if (failUpdates) throw Error("boom");
  }
  void onEnable() override { gCalls.push_back("enable " + tag); }
  void onDisable() override { gCalls.push_back("disable " + tag); }
  void onDestroy() override { gCalls.push_back("destroy " + tag); }
  int startOrder() const override { return order; }
  std::string tag;
  int order = 0;
  bool failUpdates = false;
};

class SceneLifecycle : public testing::EngineFixture {
 protected:
  void SetUp() override { gCalls.clear(); }
};

TEST_F(SceneLifecycle, CreatesEveryComponentOfASceneBeforeAnyStarts) {
  load([](Scene& s) {
    auto& a = s.create("a");
    a.addComponent<Recorder>("a");
    auto& b = s.create("b", &a);
    b.addComponent<Recorder>("b", -1);  // starts first despite being made later
  });
  frames(1);
  // Both awakes come before the first enable. Only start follows startOrder, where -1 goes before
  // 0; the updates are back in creation order.
  std::vector<std::string> expected = {"awake a", "awake b", "enable a", "enable b",
                                       "start b", "start a", "update a", "update b"};
  EXPECT_EQ(gCalls, expected);
}

TEST_F(SceneLifecycle, ComponentsAddedDuringPlayStartInTheNextFrame) {
  load([](Scene& s) { s.create("root"); });
  frames(1);
  gCalls.clear();
  scene().find("root")->addComponent<Recorder>("late");
  // On a shown object, awake and enable run inside addComponent itself; only start and update wait
  // for a frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"awake late", "enable late"}));
  frames(1);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"awake late", "enable late", "start late", "update late"}));
}

TEST_F(SceneLifecycle, HiddenObjectsNeitherStartNorStepUntilShown) {
  ObjectRef holder;
  load([&](Scene& s) {
    holder = &s.create("parent");
    // Hidden before the child is made, so the child is never shown and no enable is called for it
    // during the load.
    holder->setActive(false);
    s.create("child", holder.get()).addComponent<Recorder>("c");
  });
  frames(2);
  // Being hidden does not hold back awake, only enable, start and update.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"awake c"}));
  holder->setActive(true);
  frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"awake c", "enable c", "start c", "update c"}));
}

// Runs `then` from its start call.
class OnStart : public ComponentOf<OnStart> {
 public:
  TRIGON_COMPONENT(OnStart)
  explicit OnStart(std::function<void()> then = {}) : then(std::move(then)) {}
  void start() override {
    if (then) then();
  }
  std::function<void()> then;
};

// The scene looks over its waiting components only after something may have made one ready:
// each way one becomes ready must bring its start in the next frame, and the engine must hear
// that a start waits (it asks the host for that frame on it).
TEST_F(SceneLifecycle, AWaitingComponentStartsOnceAnyChangeMakesItReady) {
  struct Case {
    const char* change;
    // What keeps the child from starting: a hidden parent, or its own component being disabled.
    // Each case sets exactly one of them.
    bool underHidden, switchedOff;
    std::function<void(SceneObject& hidden, SceneObject& shown, Recorder& c)> apply;
  };
  const std::vector<Case> cases = {
      {"its parent is shown", true, false,
       [](auto& hidden, auto&, auto&) { hidden.setActive(true); }},
      {"it is moved under a shown parent", true, false,
       [](auto&, auto& shown, auto& c) { c.object().setParent(&shown); }},
      {"it is switched on", false, true, [](auto&, auto&, auto& c) { c.setEnabled(true); }},
      // The start that shows it runs after the frame's waiting ones were looked over.
      {"another's start shows its parent", true, false,
       [this](auto& hidden, auto& shown, auto&) {
         shown.template addComponent<OnStart>([&hidden] { hidden.setActive(true); });
         // Runs the callback within the case, so that c is ready but not yet started when apply
         // returns, as the checks in the loop expect.
         frames(1);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.change);
    ObjectRef hidden, shown;
    Recorder* c = nullptr;
    load([&](Scene& s) {
      hidden = &s.create("hidden");
      hidden->setActive(false);
      shown = &s.create("shown");
      c = &s.create("child", k.underHidden ? hidden.get() : shown.get())
               .addComponent<Recorder>("c");
      if (k.switchedOff) c->setEnabled(false);
    });
    frames(2);
    gCalls.clear();
    // c has not started, yet it does not count as pending: a component that cannot start yet must
    // not keep the engine asking for frames.
    EXPECT_FALSE(scene().hasPendingStarts());

    k.apply(*hidden, *shown, *c);
    // The change only makes c ready; its start must not run from inside the change.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "start c"), 0);
    EXPECT_TRUE(scene().hasPendingStarts());
    frames(1);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "start c"), 1);
    EXPECT_FALSE(scene().hasPendingStarts());
  }
}

TEST_F(SceneLifecycle, RemovalTakesEffectAtTheEndOfTheFrame) {
  ObjectRef parent;
  ObjectRef child;
  load([&](Scene& s) {
    parent = &s.create("parent");
    child = &s.create("child", parent.get());
    child->addComponent<Recorder>("c");
  });
  frames(1);
  ObjectRef ref(*child);
  Ref<Recorder> comp(child->getComponent<Recorder>());
  child->destroy();
  EXPECT_EQ(parent->childCount(), 1);  // still a child in the same frame
  EXPECT_TRUE(ref);
  frames(1);
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(gCalls.back(), "destroy c");
  // Reading through a reference whose component is gone throws instead of touching freed memory.
  EXPECT_THROW((void)comp->tag, MissingError);
}

TEST_F(SceneLifecycle, AnErrorInOneStepIsLoggedAndTheOthersKeepRunning) {
  load([](Scene& s) {
    // The flag is set while the scene is still being built, so the very first update throws
    // already.
    s.create("bad").addComponent<Recorder>("bad").failUpdates = true;
    s.create("good").addComponent<Recorder>("good");
  });
  frames(2);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "update good"), 2);
  // One error for each of the two frames: a component that threw is still updated in the next
  // frame.
  EXPECT_EQ(logged.errorCount(), 2);
  EXPECT_TRUE(logged.contains("bad: update Recorder: boom"));
}

TEST_F(SceneLifecycle, ASceneLoadReplacesAllButTheObjectsThatSurviveLoads) {
  int builds = 0;
  engine.registerScene(1, [&](Scene& s) {
    ++builds;
    s.create("level");
    // The builder runs again on the second load, when the surviving keeper is already there;
    // without this test it would make a second one.
    if (!s.find("keeper")) s.surviveLoads(s.create("keeper"));
  });
  engine.loadSceneNow(1);
  frames(1);
  engine.loadScene(1);
  EXPECT_NE(scene().find("level"), nullptr);  // the load waits for the end of the frame
  frames(1);
  EXPECT_EQ(builds, 2);
  int keepers = 0;
  for (auto* r : scene().roots()) keepers += r->name() == "keeper";
  EXPECT_EQ(keepers, 1);
  // The new level and the old keeper; the level from the first build is gone.
  EXPECT_EQ(scene().roots().size(), 2u);
}

// Runs an action from one of its calls: components that grow the scene while it is walked.
class Grower : public ComponentOf<Grower> {
 public:
  TRIGON_COMPONENT(Grower)
  std::function<void(Grower&)> whenEnabled, whenDestroyed;
  void onEnable() override {
    // The exchange empties the member before the call, so the callback runs once even if the
    // component is enabled again, and the local copy stays alive while it runs.
    if (auto f = std::exchange(whenEnabled, {})) f(*this);
  }
  void onDestroy() override {
    if (auto f = std::exchange(whenDestroyed, {})) f(*this);
  }
};

TEST_F(SceneLifecycle, CallsThatAddObjectsOrComponentsWhileTheSceneIsWalkedAreSafe) {
  ObjectRef parent;
  ObjectRef grower;
  load([&](Scene& s) {
    parent = &s.create("parent");
    grower = &s.create("grower", parent.get());
    s.create("sibling", parent.get());
    // Hidden so that the Grower added below is not enabled inside addComponent, before its
    // callbacks are set.
    parent->setActive(false);
  });
  auto& g = grower->addComponent<Grower>();
  g.whenEnabled = [](Grower& self) {
    for (int i = 0; i < 16; ++i) {
      // The new objects go under the parent being shown and the new components onto this same
      // object, so both lists grow during the walk.
      self.scene().create("added", self.object().parent());
      self.object().addComponent<Recorder>("added");
    }
  };
  g.whenDestroyed = [](Grower& self) {
    for (int i = 0; i < 16; ++i) self.object().parent()->addComponent<Recorder>("late");
    self.scene().create("made while leaving");
  };
  frames(1);
  parent->setActive(true);  // showing walks the children and components being added to
  // The grower and the sibling, plus the sixteen objects made by the callback.
  EXPECT_EQ(parent->childCount(), 2 + 16);
  frames(1);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "start added"), 16);

  grower->destroy();
  // The removal at the end of this frame runs the callback that adds the late components; the
  // frame after it starts them.
  frames(1);
  frames(1);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "start late"), 16)
      << "components made by a removal call start like any other";

  // A scene load also removes what its own removal calls make.
  auto& g2 = parent->addComponent<Grower>();
  g2.whenDestroyed = [](Grower& self) { self.scene().create("made while leaving"); };
  // The load removes the parent, whose second Grower then creates an object in the middle of the
  // removal. That object must not turn up among the new scene's roots.
  engine.loadScene(1);
  frames(1);
  for (SceneObject* r : scene().roots()) EXPECT_NE(r->name(), "made while leaving");
  // Errors thrown in component calls are logged rather than passed on, so a failure inside a
  // callback would show only here.
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

}  // namespace
}  // namespace trigon
