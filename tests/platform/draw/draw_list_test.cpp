// A recorded frame replays as the same drawing done straight: what the replay leaves out as
// drawing no pixel (off the screen, outside its clips) must really draw none.
#include "platform/draw/draw_list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/native/cairo_canvas.h"

namespace trigon::draw {
namespace {

constexpr int kW = 120, kH = 90;

void triangle(Canvas& c, Vec2 at, float size, Color colour) {
  const std::array<Vec2, 3> points{{at, at + Vec2{size, 0}, at + Vec2{size / 2, size}}};
  c.fillPolygon(points, colour);
}

// Shapes across the screen's edges and against the edges of nested clips, a sliver of one and
// half a stroke's width just inside a clip, and clips nested deeper than the replay narrows its
// view for.
void scene(Canvas& c) {
  c.clear(Color::rgb(0x202840));
  triangle(c, {-20, -10}, 40, Color::rgb(0xff8040));  // over the top left corner
  triangle(c, {100, 70}, 40, Color::rgb(0x40ff80));   // over the bottom right corner
  triangle(c, {130, 10}, 20, Color::rgb(0xffffff));   // off the screen
  c.drawText("edge", {kW - 4, 10}, TextStyle{16, Color::rgb(0xffffff), HAlign::Left});
  c.pushClip({20.5f, 20.5f, 60, 40});
  triangle(c, {10, 25}, 30, Color::rgb(0x80c0ff).withAlpha(0.7f));  // across the clip's left
  triangle(c, {40, 60.2f}, 10, Color::rgb(0xffff00));  // a sliver inside the clip's bottom
  c.pushClip({50, 0, 10, kH});
  triangle(c, {30, 30}, 40, Color::rgb(0xff00ff));  // through both clips
  triangle(c, {0, 30}, 10, Color::rgb(0x00ffff));   // inside the outer clip only: hidden
  c.popClip();
  const std::array<Vec2, 3> thin{{{84, 30}, {94, 40}, {84, 50}}};
  c.strokePolygon(thin, Color::rgb(0xffffff), 8, true);  // its half width reaches into the clip
  c.popClip();
  for (int i = 0; i < 20; ++i) c.pushClip({float(i), float(i), kW - 2.0f * i, kH - 2.0f * i});
  triangle(c, {15, 15}, 12, Color::rgb(0xc0c0c0));
  triangle(c, {2, 70}, 12, Color::rgb(0xc0c0c0));  // outside the deepest clips: hidden
  for (int i = 0; i < 20; ++i) c.popClip();
  triangle(c, {60, 70}, 16, Color::rgb(0x8080ff));  // after every clip closed
}

std::vector<unsigned char> pixels(CairoCanvas& c) {
  const unsigned char* d = c.data();
  return std::vector<unsigned char>(d, d + std::size_t(c.stride()) * std::size_t(c.height()));
}

TEST(DrawList, AReplayLeavesThePictureOfTheSameDrawingDoneStraight) {
  CairoCanvas straight(kW, kH), replayed(kW, kH), inPart(kW, kH);
  scene(straight);
  DrawList list(kW, kH, &straight);
  scene(list);
  list.replay(replayed);
  EXPECT_TRUE(pixels(replayed) == pixels(straight));
  // Repainted over a blank picture within the whole screen as an area.
  list.replay(inPart, RectPx{0, 0, kW, kH});
  EXPECT_TRUE(pixels(inPart) == pixels(straight));
}

}  // namespace
}  // namespace trigon::draw
