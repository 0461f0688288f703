// Draws the 64 x 64 window icon with the Cairo canvas and hands its pixels to SDL.
#include "platform/hosts/window/window_icon.h"

#include "platform/draw/cairo_canvas.h"
#include "platform/draw/icons.h"
#include "platform/draw/shapes.h"

namespace trigon {
namespace {

constexpr int kIconSize = 64;
constexpr Color kTileColour = Color::rgb(0x1d3557);
constexpr Color kDiamondColour = Color::rgb(0x56b4e9);

}  // namespace

void setWindowIcon(SDL_Window* window) {
  draw::CairoCanvas canvas(kIconSize, kIconSize);
  canvas.clear(Color{0, 0, 0, 0});
  const float size = float(kIconSize);
  canvas.fillPolygon(draw::roundedRect(2, 2, size - 4, size - 4, 12), kTileColour);
  draw::drawIcon(canvas, draw::IconId::Diamond, {8, 8, size - 16, size - 16}, kDiamondColour);
  std::vector<std::uint8_t> pixels = canvas.rgbaPixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                            kIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;  // a window without an icon is still a window
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace trigon
