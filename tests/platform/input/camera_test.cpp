// Camera conversions on phones, desktops and odd windows: the 9:16 layout always fits, centred.
#include "platform/input/camera.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trigon {
namespace {

struct Screen {
  int w, h;
};
// One screen of exactly 9:16, two wider ones with bars at the sides, and a narrower phone with
// bars above and below.
constexpr Screen kScreens[] = {{1080, 1920}, {1920, 1080}, {390, 844}, {2000, 1000}};

// The largest 9:16 rectangle that fits, centred: where the reference canvas lands.
RectF designViewport(Screen s) {
  // The smaller scale is the one at which both sides fit. For 1920x1080 it is min(1.78, 0.5625),
  // which gives a viewport 607.5 wide and 1080 high, starting at x = 656.25.
  const float scale = std::min(float(s.w) / 1080.0f, float(s.h) / 1920.0f);
  const float w = 1080 * scale, h = 1920 * scale;
  return {(float(s.w) - w) / 2, (float(s.h) - h) / 2, w, h};
}

void expectNear(Vec2 a, Vec2 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
}

TEST(Camera, PutsACanvasPointAtTheSameRelativePlaceOfTheViewportOnEveryScreen) {
  // Canvas points have their origin in the centre and y pointing up, so the corners lie at 540 and
  // 960 either way.
  const Vec2 points[] = {{0, 0}, {-540, 960}, {540, -960}, {270, 480}, {-100, -700}};
  for (Screen s : kScreens) {
    Camera cam;
    cam.setScreen(s.w, s.h);
    const RectF vp = designViewport(s);
    for (Vec2 c : points) {
      // Relative place: 0..1 from the viewport's left and from its top.
      const Vec2 rel{(c.x + 540) / 1080, (960 - c.y) / 1920};
      // Screen y grows downwards, which is why the relative place is taken from the top: (270,
      // 480) is at (0.75, 0.25), so it lands on pixel (810, 480) of a 1080x1920 screen.
      const Vec2 expected{vp.x + rel.x * vp.w, vp.y + rel.y * vp.h};
      expectNear(cam.canvasToScreen(c), expected, 0.01f,
                 std::to_string(s.w) + "x" + std::to_string(s.h));
    }
  }
}

TEST(Camera, WorldCanvasAndScreenRoundTrip) {
  for (Screen s : kScreens) {
    Camera cam;
    cam.setScreen(s.w, s.h);
    // Off the origin, so that a centre applied in one direction and forgotten in the other would
    // break the world round trip.
    cam.setCenter({1.5f, -2});
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    // The screen's corners may lie in the bars, outside the design viewport, and must still
    // convert there and back without being clamped to it.
    for (Vec2 px : {Vec2{0, 0}, Vec2{float(s.w), float(s.h)}, Vec2{123.5f, 77}}) {
      expectNear(cam.canvasToScreen(cam.screenToCanvas(px)), px, 0.01f, name);
      expectNear(cam.worldToScreen(cam.screenToWorld(px)), px, 0.01f, name);
      // Through all three: screen, canvas, screen, world, screen.
      const Vec2 viaCanvas = cam.canvasToScreen(cam.screenToCanvas(px));
      expectNear(cam.worldToScreen(cam.screenToWorld(viaCanvas)), px, 0.01f, name);
    }
    const Ray ray = cam.screenPointToRay({10, 20});
    // The ray for a pixel starts at the world point under that pixel, so picking by ray and by
    // screenToWorld agree.
    expectNear(ray.origin.xy(), cam.screenToWorld({10, 20}), 1e-4f, name);
  }
}

TEST(Camera, LetterboxingCentresTheDesignViewportAndShowsMoreOnTheLongSide) {
  for (Screen s : kScreens) {
    Camera cam;
    cam.setScreen(s.w, s.h);
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    const Vec2 topLeft = cam.canvasToScreen({-540, 960});
    const Vec2 bottomRight = cam.canvasToScreen({540, -960});
    // The gap left of the layout equals the gap right of it; the next line says the same of top
    // and bottom.
    EXPECT_NEAR(topLeft.x, float(s.w) - bottomRight.x, 0.01f) << name << ": side bars alike";
    EXPECT_NEAR(topLeft.y, float(s.h) - bottomRight.y, 0.01f) << name << ": top and bottom";
    EXPECT_TRUE(topLeft.x >= -0.01f && topLeft.y >= -0.01f) << name << ": the layout fits";
    // The world's 9 x 16 design viewport lands on the same rectangle as the canvas.
    expectNear(cam.worldToScreen({-4.5f, 8}), topLeft, 0.01f, name);
    // 9 world units span the same pixels as 1080 canvas units, so one world unit is 120 canvas
    // units while the camera's centre is left as constructed.
    expectNear(cam.worldToScreen({4.5f, -8}), bottomRight, 0.01f, name);
    const RectF visible = cam.visibleCanvas();
    // Lower bounds, because spare room adds to one side: at scale 0.5625 a 1920x1080 screen
    // measures about 3413 by 1920 canvas units.
    EXPECT_GE(visible.w, 1080 - 0.01f) << name;
    EXPECT_GE(visible.h, 1920 - 0.01f) << name;
    EXPECT_NEAR(visible.x + visible.w / 2, 0, 0.01f) << name;
  }
}

TEST(Camera, SafeAreasKeepTheLayoutInsideThem) {
  Camera cam;
  // The last two arguments are the insets at the top and bottom in pixels. They leave 763 of the
  // 844, and the layout at full width needs about 693.
  cam.setScreen(390, 844, 47, 34);
  const Vec2 top = cam.canvasToScreen({0, 960});
  const Vec2 bottom = cam.canvasToScreen({0, -960});
  EXPECT_GE(top.y, 47 - 0.01f);
  EXPECT_LE(bottom.y, 844 - 34 + 0.01f);
  expectNear(cam.screenToCanvas(cam.canvasToScreen({100, 200})), {100, 200}, 0.01f, "safe");
}

}  // namespace
}  // namespace trigon
