// Repainting only what changed: the area two frames differ in, and a partial replay onto the
// last picture that ends up exactly as a whole repaint.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/native/cairo_canvas.h"

namespace trigon::draw {
namespace {

constexpr int kW = 200, kH = 300;

struct Frame {
  float buttonScale = 1;
  Color hint = Color::rgb(0xffcc00);
  bool extraStar = false;
  // A held tile's preview: a cell below the button, and its outline in a clip of its own over
  // the button.
  bool preview = false;
  bool wipe = false;   // a clear in the middle of the frame
  bool badge = false;  // a small text shown before all the others
  const char* word = "Play";
};

// A small menu: a background, a tilted shape, a caption, a pulsing button with its text, and
// a flashing hint outline inside a clip.
void draw(DrawList& list, const Frame& f) {
  list.clear(Color::rgb(0x1b2440));
  const std::array<Vec2, 4> bg{{{0, 0}, {kW, 0}, {kW, 150}, {0, 190}}};
  list.fillPolygon(bg, Color::rgb(0x4b3fb8));
  const std::array<Vec2, 3> tilt{{{20, 40}, {70, 10}, {60, 90}}};
  list.fillPolygon(tilt, Color::rgb(0x88ccee).withAlpha(0.5f));
  const std::array<Vec2, 3> cell{{{60, 280}, {75, 250}, {90, 280}}};
  if (f.preview) list.fillPolygon(cell, Color::rgb(0xffffff).withAlpha(0.3f));
  if (f.wipe) list.clear(Color::rgb(0x1b2440));
  if (f.badge) list.drawText("New", {170, 250}, TextStyle{12, Color::rgb(0xffffff)});
  list.drawText("Trigon", {100, 120}, TextStyle{28, Color::rgb(0xffffff), HAlign::Center, true});
  const float hw = 60 * f.buttonScale, hh = 20 * f.buttonScale;
  const std::array<Vec2, 4> button{
      {{100 - hw, 220 - hh}, {100 + hw, 220 - hh}, {100 + hw, 220 + hh}, {100 - hw, 220 + hh}}};
  list.fillPolygon(button, Color::rgb(0xf0b030));
  list.drawText(f.word, {100, 220}, TextStyle{22 * f.buttonScale, Color::rgb(0x202030)});
  if (f.preview) {
    list.pushClip({0, 200, kW, 40});
    const std::array<Vec2, 3> outline{{{60, 235}, {80, 195}, {100, 235}}};
    list.strokePolygon(outline, Color::rgb(0xffffff), 2, true);
    list.popClip();
  }
  list.pushClip({120, 20, 70, 70});
  const std::array<Vec2, 3> hint{{{130, 80}, {160, 30}, {185, 80}}};
  list.strokePolygon(hint, f.hint, 3, true);
  list.popClip();
  if (f.extraStar) {
    const std::array<Vec2, 3> star{{{10, 280}, {20, 260}, {30, 280}}};
    list.fillPolygon(star, Color::rgb(0xffffff));
  }
}

class ChangedArea : public ::testing::Test {
 protected:
  DrawList record(const Frame& f) {
    DrawList list(kW, kH, &measurer);
    draw(list, f);
    return list;
  }
  static std::vector<unsigned char> pixels(CairoCanvas& c) {
    const unsigned char* d = c.data();
    return std::vector<unsigned char>(d, d + std::size_t(c.stride()) * kH);
  }
  CairoCanvas measurer{1, 1};
};

TEST_F(ChangedArea, TheSameFrameDrawsNothingNew) {
  EXPECT_FALSE(changedArea(record({}), record({})).has_value());
}

TEST_F(ChangedArea, OnlyWhatMovedShowedOrWentIsRepaintedAndTheResultIsThatOfAWholeRepaint) {
  struct Case {
    const char* what;
    Frame before, after;
  };
  const Color hint = Color::rgb(0xffcc00);
  const Case cases[] = {
      {"the button grows", {1.0f}, {1.06f}},
      {"the button shrinks", {1.06f}, {0.97f}},
      {"the clipped hint flashes", {}, {1.0f, hint.withAlpha(0.2f)}},
      {"a star shows at the end", {}, {1.0f, hint, true}},
      {"a preview shows, with a clip of its own, as the button grows",
       {1.0f},
       {1.06f, hint, false, true}},
      {"the preview goes as the button shrinks", {1.0f, hint, true, true}, {0.97f, hint, true}},
      // The texts after a new one are stored further on, and still draw as before.
      {"a badge shows before the other texts", {}, {1.0f, hint, false, false, false, true}},
      {"the button's word changes", {}, {1.0f, hint, false, false, false, false, "Stop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawList before = record(c.before), after = record(c.after);
    const auto area = changedArea(before, after);
    EXPECT_TRUE(area.has_value()) << "nothing to repaint";
    if (!area) continue;
    EXPECT_LT(area->w * area->h, 0.25f * kW * kH) << "repaints more than the part that moved";

    CairoCanvas kept(kW, kH), whole(kW, kH);
    before.replay(kept);
    after.replay(kept, *area);
    after.replay(whole);
    EXPECT_TRUE(pixels(kept) == pixels(whole)) << "the partial repaint differs from a whole one";
  }
}

TEST_F(ChangedArea, AClearInTheMiddleOrAnotherSizeIsRepaintedWhole) {
  const DrawList plain = record({});
  const auto wiped = changedArea(plain, record({1, Color::rgb(0xffcc00), false, false, true}));
  ASSERT_TRUE(wiped.has_value());
  EXPECT_EQ(wiped->w * wiped->h, float(kW * kH));
  DrawList wider(kW + 10, kH, &measurer);
  draw(wider, {});
  const auto resized = changedArea(plain, wider);
  ASSERT_TRUE(resized.has_value());
  EXPECT_EQ(resized->w, float(kW + 10));
}

}  // namespace
}  // namespace trigon::draw
