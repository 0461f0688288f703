// Drawing the window's kept backdrop into its texture and copying it onto the picture.
#include "platform/hosts/window/sdl_kept_layer.h"

#include <cmath>

namespace trigon::draw {

// Redirects the shared canvas into a texture between begin and end, then copies rectangles of it
// onto the current render target. The texture and its pixels carry over from one begin to the next
// while the size stays the same.
void SdlKeptLayer::drop() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  width_ = height_ = 0;
}

Canvas* SdlKeptLayer::begin(int width, int height) {
  if (texture_ == nullptr || width_ != width || height_ != height) {
    drop();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    if (texture_ == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
  }
  // Saved before the switch so that end can go back to it; a null return means the canvas was not
  // redirected.
  previous_ = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return nullptr;
  canvas_.beginTarget();
  return &canvas_;
}

void SdlKeptLayer::end() {
  SDL_SetRenderTarget(renderer_, previous_);
  // Clips pushed before begin are gone by now, so a caller that still needs them pushes them
  // again.
  canvas_.beginTarget();
}

void SdlKeptLayer::copy(RectPx area) {
  if (texture_ == nullptr || area.w <= 0 || area.h <= 0) return;
  // One rectangle serves as source and destination, so pixels keep their place. Position and size
  // round separately: x 10.4 with w 5.4 copies columns 10 to 14.
  const SDL_Rect r{int(std::lround(area.x)), int(std::lround(area.y)), int(std::lround(area.w)),
                   int(std::lround(area.h))};
  SDL_RenderCopy(renderer_, texture_, &r, &r);
}

}  // namespace trigon::draw
