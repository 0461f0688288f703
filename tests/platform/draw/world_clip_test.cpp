// A clip in world units, as a scaled and scrolled tray uses it: pictures of its children beyond
// the rectangle are not drawn, except the children it leaves unclipped (a tile being carried).
#include <gtest/gtest.h>

#include "platform/draw/picture.h"
#include "platform/draw/renderer.h"
#include "platform/native/cairo_canvas.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

class WorldClip : public EngineFixture {};

TEST_F(WorldClip, HidesChildrenBeyondItExceptTheUnclippedOnes) {
  engine.camera().setScreen(200, 200);
  engine.camera().setDesignViewport(4, 4);
  const Color red{1, 0, 0, 1};
  ObjectRef outside, free, inside;
  load([&](Scene& s) {
    // Scaled by a half and moved, as a tray is: its clip covers world x from -1.5 to -0.5.
    SceneObject& holder = s.create("holder");
    holder.setLocalPosition({-1, 0, 0});
    holder.setLocalScale({0.5f, 0.5f, 1});
    auto& clip = holder.addComponent<ClipRect>(2.0f, 8.0f);
    clip.layer = Layer::World;
    auto make = [&](const char* name, Vec2 at) {
      SceneObject& o = s.create(name, &holder);
      o.setLocalPosition({at.x, at.y, 0});
      o.addComponent<Picture>(Picture::rect(1, 1), red);
      return ObjectRef(o);
    };
    inside = make("inside", {0, 2});    // world (-1, 1)
    outside = make("outside", {3, 0});  // world (0.5, 0)
    free = make("free", {3, -2});       // world (0.5, -1)
    clip.unclipped.push_back(free);
  });
  frames(1);
  draw::CairoCanvas canvas(200, 200);
  draw::renderScene(scene(), engine.camera(), canvas, Color{1, 1, 1, 1});
  auto seen = [&](Vec2 world) {
    const Vec2 px = engine.camera().worldToScreen(world);
    return canvas.pixel(int(px.x), int(px.y));
  };
  EXPECT_NEAR(seen({-1, 1}).g, 0, 0.02f) << "inside the clip: drawn";
  EXPECT_NEAR(seen({0.5f, 0}).g, 1, 0.02f) << "beyond the clip: not drawn";
  EXPECT_NEAR(seen({0.5f, -1}).g, 0, 0.02f) << "unclipped: drawn beyond it";
}

}  // namespace
}  // namespace trigon::testing
