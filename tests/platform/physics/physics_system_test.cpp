// Contact shapes on scene objects as components meet them: a "stopped" for every end of an
// overlap and never a "still touching" after it, and the press that goes to the shape on top.
#include "platform/physics/physics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/picture.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Plays scenes frame by frame and checks what colliding objects are told and which shape a point
// query finds. Listener components append texts such as "stay a<-b" to one list shared by the
// tests, so both the number and the order of reports can be checked. The list outlives scenes, so
// it must be emptied after a scene is loaded and before its reports count. ColliderReports starts
// its tests with a pair already in contact; the other tests build their own scenes.
std::vector<std::string> gReports;

// Logs what its object hears; can run an action at its first "still touching".
class Listener : public ComponentOf<Listener> {
 public:
  TRIGON_COMPONENT(Listener)
  std::function<void()> onFirstStay;
  void onContactStay(Collider& other) override {
    // The hearer comes first: "stay a<-b" is what a was told about b.
    gReports.push_back("stay " + object().name() + "<-" + other.object().name());
    // The member is emptied before the action is called, so the action runs once even if it leads
    // to further reports.
    if (auto f = std::exchange(onFirstStay, {})) f();
  }
  void onContactExit(Collider& other) override {
    gReports.push_back("exit " + object().name() + "<-" + other.object().name());
  }
};

class ColliderReports : public testing::EngineFixture {
 protected:
  void SetUp() override {
    gReports.clear();
    // Both circles have radius 0.5 and stand at the origin, b through a holder without an offset,
    // so they overlap from the start. The holder lets a test hide or replace b's parent without
    // touching b.
    load([this](Scene& s) {
      holder = &s.create("holder");
      a = &s.create("a");
      b = &s.create("b", holder);
      for (SceneObject* o : {a, b}) {
        o->addComponent<CircleCollider>(Vec2{}, 0.5f);
        o->addComponent<Listener>();
      }
    });
    // These frames establish the contact; their reports are then dropped, so tests count only what
    // follows.
    frames(2);
    gReports.clear();
  }
  int count(const std::string& report) {
    return int(std::count(gReports.begin(), gReports.end(), report));
  }
  // Everything heard after the first "exit" of this pair.
  std::vector<std::string> afterExit() {
    auto it = std::find_if(gReports.begin(), gReports.end(),
                           [](const std::string& r) { return r.rfind("exit", 0) == 0; });
    // Without an exit there is nothing to step past, and it + 1 would run beyond the end of the
    // list.
    return it == gReports.end() ? std::vector<std::string>{}
                                : std::vector<std::string>(it + 1, gReports.end());
  }
  SceneObject *holder = nullptr, *a = nullptr, *b = nullptr;
};

TEST_F(ColliderReports, EveryWayAnOverlapEndsGivesEachSideOneStopped) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  // The lambdas capture this and read the members only when called, so they act on the objects of
  // the latest SetUp, not on those present when the list was built.
  const std::vector<Case> cases = {
      {"switched off", [this] { b->getComponent<Collider>()->setEnabled(false); }},
      {"parent hidden", [this] { holder->setActive(false); }},
      {"removed", [this] { b->destroy(); }},
      {"moved away by a new parent",
       [this] {
         SceneObject& far = scene().create("far");
         far.setPosition({10, 0, 0});
         // With false, b keeps its local values and lands at x = 10, far beyond the distance of 1
         // at which the two circles touch.
         b->setParent(&far, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already called this once, but each case leaves b switched off, hidden,
    // destroyed or moved, so each needs a newly loaded scene.
    SetUp();
    frames(1);
    ASSERT_GT(count("stay a<-b"), 0);
    c.end();
    // Three frames rather than one, so that a second exit or a late stay would show up as well.
    frames(3);
    EXPECT_EQ(count("exit a<-b"), 1);
    EXPECT_EQ(count("exit b<-a"), 1);
    // rfind with position 0 matches only at the start of the text, which makes this a test for the
    // prefix "stay".
    for (const std::string& r : afterExit()) EXPECT_EQ(r.rfind("stay", 0), std::string::npos) << r;
  }
}

TEST_F(ColliderReports, AReportThatSwitchesThePartnerOffEndsTheContactForBothSides) {
  // The partner goes off in the middle of handing out the reports, after a has heard its stay and
  // before b has heard the one for the same contact. That pending stay must be dropped, and both
  // sides still get their exit.
  a->getComponent<Listener>()->onFirstStay = [this] {
    b->getComponent<Collider>()->setEnabled(false);
  };
  frames(2);
  EXPECT_EQ(count("exit a<-b"), 1);
  EXPECT_EQ(count("exit b<-a"), 1);
  EXPECT_EQ(count("stay b<-a"), 0) << "b heard the contact go on after it ended";
}

class ShapePlaces : public testing::EngineFixture {};

// The world is handed only the transforms of shapes whose objects moved since it was last
// given theirs: every way a shape comes to stand elsewhere must reach it, both for queries and
// for the contacts of the next step.
TEST_F(ShapePlaces, AShapeFollowsItsObjectHoweverItCameToMove) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& holder, SceneObject& shape, SceneObject& far)> move;
  };
  const std::vector<Case> cases = {
      {"it moves",
       [](SceneObject&, SceneObject& shape, SceneObject&) {
         shape.setLocalPosition({5, 0, 0});
       }},
      {"its parent moves",
       [](SceneObject& holder, SceneObject&, SceneObject&) {
         holder.setLocalPosition({5, 0, 0});
       }},
      {"it goes under a parent that stands there",
       [](SceneObject&, SceneObject& shape, SceneObject& far) { shape.setParent(&far, false); }},
      {"it moves while switched off, then is switched on",
       [](SceneObject&, SceneObject& shape, SceneObject&) {
         Collider& c = *shape.getComponent<Collider>();
         // Nothing may be lost while the collider is off: switching it on has to use the object's
         // present place, not the one it had when it was switched off.
         c.setEnabled(false);
         shape.setLocalPosition({5, 0, 0});
         c.setEnabled(true);
       }},
      {"its parent moves while hidden, then is shown",
       [](SceneObject& holder, SceneObject&, SceneObject&) {
         holder.setActive(false);
         holder.setLocalPosition({5, 0, 0});
         holder.setActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject *holder = nullptr, *shape = nullptr, *far = nullptr, *there = nullptr;
    load([&](Scene& s) {
      holder = &s.create("holder");
      shape = &s.create("shape", holder);
      far = &s.create("far");
      far->setLocalPosition({5, 0, 0});
      there = &s.create("there");
      // The circle at (5, 0.8) reaches down to y = 0.3. A shape moved to (5, 0) is 0.8 away, less
      // than the two radii of 0.5 together, so they touch. The query point (5, -0.2) is 1.0 from
      // this circle's centre and 0.2 from the moved shape's, so only the moved shape can answer.
      there->setLocalPosition({5, 0.8f, 0});
      for (SceneObject* o : {shape, there}) {
        o->addComponent<CircleCollider>(Vec2{}, 0.5f);
        o->addComponent<Listener>();
      }
    });
    gReports.clear();  // the last case's shapes leaving with its scene
    frames(2);
    ASSERT_EQ(engine.physics().pointQuery({5, -0.2f}), nullptr);
    ASSERT_TRUE(gReports.empty());

    c.move(*holder, *shape, *far);
    // Asked before another frame runs, so the query itself must take account of the move.
    const Collider* found = engine.physics().pointQuery({5, -0.2f});
    EXPECT_EQ(found, shape->getComponent<Collider>());
    EXPECT_EQ(engine.physics().pointQuery({0, -0.2f}), nullptr);
    frames(1);
    // One frame after the move gives one stay, so the contact must be found in the very next step.
    EXPECT_EQ(std::count(gReports.begin(), gReports.end(), "stay shape<-there"), 1);
  }
}

// The press goes to the shape drawn on top, whatever the order the objects were made in.
TEST(PointQuery, TakesTheShapeDrawnOnTop) {
  struct Case {
    const char* name;
    int firstOrder, secondOrder;
    bool secondEarlierInTree;
    const char* expected;
  };
  const Case cases[] = {
      {"higher draw order wins though made first", 3, 0, false, "first"},
      {"a tie goes to the later one in the tree", 0, 0, false, "second"},
      {"a tie goes to the later one in the tree, not the one made last", 0, 0, true, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The services hold a pointer to this store, so it is declared before the engine and outlives
    // it.
    MemoryPreferenceStore prefs;
    Services services;
    services.prefs = &prefs;
    Engine engine(services);
    engine.registerScene(1, [&](Scene& s) {
      // The two parents fix the tree order apart from the order of making. In the third case
      // "second" is made last but hangs under early, so "first" comes later in the tree and wins
      // the tie.
      SceneObject& early = s.create("early");
      SceneObject& late = s.create("late");
      auto make = [&](const char* name, SceneObject& parent, int order) {
        SceneObject& o = s.create(name, &parent);
        o.addComponent<PolygonCollider>(Picture::rect(1, 1));
        // The draw order belongs to the picture, not the collider. Both objects have the same
        // outline at the same place, so the point lies in both and only order or tree place can
        // decide.
        o.addComponent<Picture>(Picture::rect(1, 1), Color{}).order = order;
      };
      make("first", c.secondEarlierInTree ? late : early, c.firstOrder);
      make("second", c.secondEarlierInTree ? early : late, c.secondOrder);
    });
    engine.loadSceneNow(1);
    engine.frame(1.0 / 60);
    Collider* hit = engine.physics().pointQuery({0.1f, 0.1f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().name(), c.expected);
  }
}

}  // namespace
}  // namespace trigon
