// Gives SDL the window icon's pixels.
#include "platform/hosts/window/window_icon.h"

namespace trigon {

void setWindowIcon(SDL_Window* window, const std::vector<std::uint8_t>& rgba, int size) {
  if (size <= 0 || rgba.size() != std::size_t(size) * std::size_t(size) * 4) return;
  // SDL copies the pixels into the window; the surface only borrows them for the call.
  std::vector<std::uint8_t> pixels = rgba;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;  // a window without an icon is still a window
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace trigon
