// The off-screen Cairo canvas: where fills land, how alpha blends, clipping and PNG output.
#include "platform/native/cairo_canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace trigon::draw {
namespace {

// Two and a half steps of an 8-bit channel, room for rounding when colours are stored and blended.
constexpr float kTolerance = 2.5f / 255;

void expectColor(Color actual, Color expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
  EXPECT_NEAR(actual.a, expected.a, kTolerance) << where;
}

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Corners run clockwise on screen from the top left, with y pointing down.
std::vector<Vec2> rect(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

class CairoCanvasTest : public ::testing::Test {
 protected:
  CairoCanvasTest() { canvas.clear(kWhite); }
  // Exact, so the slightest tint counts as painted; probes have to stay clear of softened edges.
  bool painted(int x, int y) { return canvas.pixel(x, y) != kWhite; }
  CairoCanvas canvas{100, 100};
};

TEST_F(CairoCanvasTest, FillsATriangleInsideItsEdgesOnlyWithSoftenedEdges) {
  const std::vector<Vec2> triangle = {{10, 10}, {90, 10}, {10, 90}};
  canvas.fillPolygon(triangle, kRed);
  struct Sample {
    int x, y;
    bool inside;
  };
  // The samples are chosen around x + y = 100: (15, 75) is just inside the long edge, while (80,
  // 80) is within the triangle's bounding box but beyond that edge.
  for (Sample s :
       {Sample{20, 20, true}, Sample{50, 30, true}, Sample{15, 75, true}, Sample{80, 80, false},
        Sample{95, 50, false}, Sample{50, 95, false}, Sample{5, 5, false}}) {
    expectColor(canvas.pixel(s.x, s.y), s.inside ? kRed : kWhite,
                ("pixel " + std::to_string(s.x) + "," + std::to_string(s.y)).c_str());
  }
  // The long edge x + y = 100 runs through the centre of pixel (49, 50): half covered.
  const Color edge = canvas.pixel(49, 50);
  // Green shows the coverage, falling from 1 in white to 0 in red; the red channel is 1 in both
  // and would show nothing. The wide tolerance allows for how the edge is sampled.
  EXPECT_NEAR(edge.g, 0.5f, 0.15f);
}

TEST_F(CairoCanvasTest, FillsBothWindingsAndLeavesAConcaveNotchEmpty) {
  // An L: the square's upper right quarter stays empty.
  std::vector<Vec2> shape = {{10, 10}, {50, 10}, {50, 50}, {90, 50}, {90, 90}, {10, 90}};
  for (bool reversed : {false, true}) {
    canvas.clear(kWhite);
    // Reverses in place, which is fine because the reversed pass comes last.
    if (reversed) std::reverse(shape.begin(), shape.end());
    canvas.fillPolygon(shape, kRed);
    EXPECT_TRUE(painted(30, 30)) << reversed;
    EXPECT_TRUE(painted(70, 70)) << reversed;
    // (70, 30) lies in the notch, so a fill of the corners' convex hull or bounding box would be
    // caught here.
    EXPECT_FALSE(painted(70, 30)) << reversed;
  }
}

TEST_F(CairoCanvasTest, BlendsAHalfTransparentFillOverTheColourBelow) {
  canvas.clear(kBlue);
  canvas.fillPolygon(rect(0, 0, 50, 100), kRed.withAlpha(0.5f));
  // Half red and half of the blue below, with the result opaque again because the backdrop was.
  expectColor(canvas.pixel(25, 50), {0.5f, 0, 0.5f, 1}, "over blue");
  expectColor(canvas.pixel(75, 50), kBlue, "beside");

  // Over nothing the colour keeps its own hue with half alpha, straight and in the bytes.
  canvas.clear(Color{0, 0, 0, 0});
  canvas.fillPolygon(rect(0, 0, 50, 100), kRed.withAlpha(0.5f));
  // Cairo keeps colours multiplied by their alpha, so the stored red is about half; pixel() must
  // divide it out to give full red at alpha 0.5.
  expectColor(canvas.pixel(25, 50), kRed.withAlpha(0.5f), "over transparent");
  const std::vector<std::uint8_t> rgba = canvas.rgbaPixels();
  // Row 50, column 25, at 100 pixels a row and four bytes a pixel: byte 20100.
  const std::size_t at = (50 * 100 + 25) * 4;
  // Full red rather than 128, so the exported bytes aren't multiplied by alpha either.
  EXPECT_EQ(rgba[at], 255);
  EXPECT_EQ(rgba[at + 1], 0);
  // Half of 255 is 127.5, which may be rounded either way.
  EXPECT_NEAR(rgba[at + 3], 128, 1);
}

TEST_F(CairoCanvasTest, StrokesAreCentredOnTheLineWithTheirWidth) {
  const std::vector<Vec2> line = {{10, 50}, {90, 50}};
  // A width of 6 around y = 50 covers 47 to 53, so pixel rows 47 and 52 are the outermost ones
  // fully covered.
  canvas.strokePolygon(line, kRed, 6, false);
  expectColor(canvas.pixel(50, 47), kRed, "inside the upper half");
  expectColor(canvas.pixel(50, 52), kRed, "inside the lower half");
  expectColor(canvas.pixel(50, 44), kWhite, "above");
  expectColor(canvas.pixel(50, 56), kWhite, "below");
  expectColor(canvas.pixel(50, 20), kWhite, "an open line is not closed");
}

TEST_F(CairoCanvasTest, ClipsToTheIntersectionOfPushedRectanglesUntilPopped) {
  struct Probe {
    int x, y;
  };
  // The clips span 20 to 50 and 40 to 70 on both axes, so they share 40 to 50, where (45, 45)
  // lies.
  const Probe inBoth{45, 45}, outerOnly{25, 25}, innerOnly{65, 65}, neither{5, 95};
  // The clear obeys the clip as the fill does, so pixels outside the current clip keep what they
  // held before.
  auto fillAll = [&] {
    canvas.clear(kWhite);
    canvas.fillPolygon(rect(0, 0, 100, 100), kRed);
  };

  canvas.pushClip({20, 20, 30, 30});
  canvas.pushClip({40, 40, 30, 30});
  fillAll();
  EXPECT_TRUE(painted(inBoth.x, inBoth.y));
  EXPECT_FALSE(painted(outerOnly.x, outerOnly.y));
  EXPECT_FALSE(painted(innerOnly.x, innerOnly.y));

  canvas.popClip();
  fillAll();
  // Popping the inner clip brings back the outer one, not an unclipped canvas: (65, 65) is still
  // out of reach.
  EXPECT_TRUE(painted(outerOnly.x, outerOnly.y));
  EXPECT_FALSE(painted(innerOnly.x, innerOnly.y));

  canvas.popClip();
  canvas.popClip();  // one pop too many is ignored
  fillAll();
  EXPECT_TRUE(painted(neither.x, neither.y));
}

TEST_F(CairoCanvasTest, ClearInsideAClipReplacesOnlyTheClippedPixels) {
  canvas.pushClip({0, 0, 50, 100});
  canvas.clear(Color{0, 0, 0, 0});
  canvas.popClip();
  // Alpha must drop to exactly 0. Blending a transparent colour over white would have left it
  // white, so clear has to replace pixels.
  EXPECT_EQ(canvas.pixel(25, 50).a, 0);
  expectColor(canvas.pixel(75, 50), kWhite, "outside the clip");
}

TEST_F(CairoCanvasTest, WritesAPngThatReadsBackWithTheSamePixels) {
  canvas.fillPolygon(rect(0, 0, 50, 100), kRed);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("trigon_canvas_" + std::to_string(getpid()) + ".png"))
                               .string();
  ASSERT_TRUE(canvas.writePng(path));
  cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed read through the surface's status, not a null pointer, so this has to
  // come before the pixels are used.
  ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(read), 100);
  EXPECT_EQ(cairo_image_surface_get_height(read), 100);
  const auto* data = cairo_image_surface_get_data(read);
  // Rows are stepped by the stride Cairo reports, since it may pad them beyond four bytes a pixel.
  const int stride = cairo_image_surface_get_stride(read);
  auto word = [&](int x, int y) {
    // Read as a whole native word, the alpha is in the top byte on either byte order, so opaque
    // red is 0xffff0000.
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  };
  EXPECT_EQ(word(25, 50), 0xffff0000u);
  EXPECT_EQ(word(75, 50), 0xffffffffu);
  // The pixel data belongs to the surface, so word() mustn't be called after this.
  cairo_surface_destroy(read);
  std::filesystem::remove(path);

  // A path that can't be written is reported by the return value.
  EXPECT_FALSE(canvas.writePng("/nonexistent-folder/frame.png"));
}

}  // namespace
}  // namespace trigon::draw
