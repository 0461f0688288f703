// The window's canvas on SDL's software renderer (into memory, no display needed): its
// quicker fills draw the pixels of plain ones.
#include "platform/hosts/window/sdl_canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/hosts/window/window_shapes.h"

namespace trigon::draw {
namespace {

using namespace testing;

constexpr int kWidth = 200, kHeight = 120;

// A picture in memory that SDL's software renderer draws into.
class SoftwarePicture {
 public:
  explicit SoftwarePicture(Uint32 format)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwarePicture() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() const { return renderer_; }
  // Every pixel's colour. A target's alpha is left out: the window never shows it (opaque
  // fills written without blending may leave it otherwise).
  std::vector<Uint32> colours() const {
    SDL_RenderFlush(renderer_);
    std::vector<Uint32> out;
    for (int y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(
          static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      for (int x = 0; x < kWidth; ++x) out.push_back(row[x] & 0x00ffffff);
    }
    return out;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

struct Fill {
  const char* name;
  std::vector<Vec2> outline;
  Color colour;
};

std::vector<Vec2> house() {
  return {{20.3f, 40.6f}, {60.3f, 10.6f}, {100.3f, 40.6f}, {100.3f, 100.6f}, {20.3f, 100.6f}};
}

// Stripes and a large translucent disc: a pixel blended twice, or missed, shows over them.
void drawBackdrop(Canvas& canvas) {
  canvas.clear(Color::rgb(0x2a2f6b));
  for (int i = 0; i < 8; ++i) {
    const float y = float(i) * 15.3f;
    const Vec2 stripe[] = {{0, y}, {float(kWidth), y + 4}, {float(kWidth), y + 11}, {0, y + 7}};
    canvas.fillPolygon(stripe, Color::rgb(0xffffff, 0.12f + 0.05f * float(i)));
  }
  canvas.fillPolygon(circle({80, 50}, 70, 64), Color::rgb(0x8fd3ff, 0.3f));
}

TEST(SdlCanvas, QuickFillsDrawThePixelsOfPlainOnes) {
  const Color opaque = Color::rgb(0xffb52e), translucent = Color::rgb(0xffe066, 0.55f);
  const Fill fills[] = {
      {"a wide button", pill({100, 60}, 170, 52, 12), opaque},
      {"its translucent shadow", pill({100, 64}, 172, 54, 12), Color::rgb(0x000000, 0.22f)},
      {"a rounded panel", roundedRect({12.4f, 9.7f}, {171.2f, 98.9f}, 14, 6), translucent},
      {"a disc", circle({60.3f, 70.6f}, 41.2f, 48), opaque},
      {"a dot whose corners meet at whole pixels", circle({30.5f, 20.5f}, 1.6f, 12), translucent},
      {"a dot whose corners fold at whole pixels", circle({30.25f, 20.125f}, 3.25f, 12),
       translucent},
      {"a concave arrow head", arrowHead({190, 60}, 150, 90), translucent},
      {"a button half off the picture", pill({20, 110}, 120, 40, 10), opaque},
      {"an upright rectangle", {{20, 20}, {150, 20}, {150, 90}, {20, 90}}, translucent},
      {"a house, an upright rectangle and its gable", house(), translucent},
      {"a sliver", {{5, 100}, {195, 15}, {196, 17.5f}, {6, 102.4f}, {5.5f, 101.8f}}, opaque},
  };
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    for (const Fill& fill : fills) {
      // Whole, shifted by parts of a pixel, and cut by a clip as a partial repaint cuts it.
      for (const float shift : {0.0f, 0.37f, 0.5f, 0.81f}) {
        for (const bool clipped : {false, true}) {
          SoftwarePicture plain(format), quick(format);
          for (SoftwarePicture* picture : {&plain, &quick}) {
            SdlCanvas canvas(picture->renderer(), picture == &quick);
            drawBackdrop(canvas);
            if (clipped) canvas.pushClip({47.5f, 31.2f, 90.6f, 51.3f});
            canvas.fillPolygon(offset(fill.outline, {shift, shift * 0.6f}), fill.colour);
            if (clipped) canvas.popClip();
          }
          EXPECT_EQ(plain.colours(), quick.colours())
              << fill.name << ", shifted " << shift << (clipped ? ", clipped" : "") << ", in "
              << SDL_GetPixelFormatName(format);
        }
      }
    }
  }
}

TEST(SdlCanvas, TextUnusedForAWhileIsLetGoAndTextInUseIsKept) {
  SoftwarePicture picture(SDL_PIXELFORMAT_RGB888);
  SdlCanvas canvas(picture.renderer());
  TextStyle style;
  // A pulsing caption: a texture for every size it passes through.
  for (int i = 0; i < 40; ++i) {
    canvas.beginFrame();
    style.sizePx = 40 + 0.1f * float(i);
    canvas.drawText("Play", {100, 60}, style);
  }
  ASSERT_EQ(canvas.cachedTextCount(), 40u);
  style.sizePx = 20;
  for (int i = 0; i < 400; ++i) {
    canvas.beginFrame();
    canvas.drawText("Daily", {100, 60}, style);
  }
  EXPECT_EQ(canvas.cachedTextCount(), 1u);
}

}  // namespace
}  // namespace trigon::draw
