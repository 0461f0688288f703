// What a press takes is what the player sees on top: the physics point query and the renderer
// agree on every way one picture can come above another.
#include "platform/draw/stacking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/picture.h"
#include "platform/draw/renderer.h"
#include "platform/native/cairo_canvas.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

// Two overlapping pictures, one red and one blue, are stacked in different ways, and two
// independent answers are compared for the same point: the collider that the physics query returns
// and the colour the renderer leaves there. Both must name the same winner in each case. A
// separate test checks the ordering of the sort key by itself.
const Color kFirst{1, 0, 0, 1};
const Color kSecond{0, 0, 1, 1};

struct StackCase {
  const char* name;
  int firstOrder, secondOrder;
  // Swaps the parents only. "first" is still created before "second", which separates tree order
  // from creation order.
  bool firstLaterInTree;
  int firstChildOrder;  // a picture on a child of the first; below -100: none
  bool firstChildShown;
  const char* onTop;
};

class Stacking : public EngineFixture {};

TEST_F(Stacking, ThePointQueryTakesWhatTheRendererDrawsOnTop) {
  const StackCase cases[] = {
      {"a higher order wins though earlier in the tree", 3, 0, false, -1000, true, "first"},
      {"a tie goes to the later in the tree", 0, 0, false, -1000, true, "second"},
      {"a tie goes to the later in the tree, not the one made last", 0, 0, true, -1000, true,
       "first"},
      {"a child's picture lifts its parent", 0, 1, false, 2, true, "first"},
      {"a hidden child's picture does not", 0, 1, false, 2, false, "second"},
  };
  engine.camera().setScreen(200, 200);
  engine.camera().setDesignViewport(4, 4);
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    load([&](Scene& s) {
      SceneObject& early = s.create("early");
      SceneObject& late = s.create("late");
      auto make = [&](const char* name, SceneObject& parent, int order, Color colour) {
        SceneObject& o = s.create(name, &parent);
        // Collider and picture get the same outline, so the query and the drawn pixel are decided
        // by stacking and not by shape.
        o.addComponent<PolygonCollider>(Picture::rect(1, 1));
        o.addComponent<Picture>(Picture::rect(1, 1), colour).order = order;
        return &o;
      };
      SceneObject* first = make("first", c.firstLaterInTree ? late : early, c.firstOrder, kFirst);
      make("second", c.firstLaterInTree ? early : late, c.secondOrder, kSecond);
      // The child has a picture but no collider. With orders 0 against 1 the first would lose; the
      // child's 2 lifts it above, and the query must then return the parent. Hidden, the child
      // must not count, and 1 wins again.
      if (c.firstChildOrder > -100) {
        SceneObject& child = s.create("firstChild", first);
        child.addComponent<Picture>(Picture::rect(1, 1), kFirst).order = c.firstChildOrder;
        child.setActive(c.firstChildShown);
      }
    });
    frames(1);

    const Vec2 at{0.1f, 0.1f};
    Collider* hit = engine.physics().pointQuery(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().name(), c.onTop);

    draw::CairoCanvas canvas(200, 200);
    // The white background has both red and blue at 1, so a pixel that neither picture covered
    // fails the checks below.
    draw::renderScene(scene(), engine.camera(), canvas, Color{1, 1, 1, 1});
    const Vec2 px = engine.camera().worldToScreen(at);
    const Color seen = canvas.pixel(int(px.x), int(px.y));
    // Made a std::string because == on two char pointers would compare addresses, not text.
    const Color expected = std::string(c.onTop) == "first" ? kFirst : kSecond;
    EXPECT_NEAR(seen.r, expected.r, 0.02f);
    EXPECT_NEAR(seen.b, expected.b, 0.02f);
  }
}

TEST(StackKey, LayerThenOrderThenPosition) {
  using draw::StackKey;
  // Each pair gives the smaller key larger or equal later fields, so an earlier field must decide
  // before a later one is looked at.
  EXPECT_LT((StackKey{1, 9, 9}), (StackKey{2, 0, 0}));
  EXPECT_LT((StackKey{1, 0, 9}), (StackKey{1, 1, 0}));
  EXPECT_LT((StackKey{1, 1, 0}), (StackKey{1, 1, 1}));
  EXPECT_LT(draw::kBelowEverything, (StackKey{0, -999999, 0}));
}

}  // namespace
}  // namespace trigon::testing
