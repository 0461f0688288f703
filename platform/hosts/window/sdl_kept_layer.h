// The kept backdrop of the window: a target texture the window's canvas draws into, copied onto
// the picture without blending (the backdrop is opaque).
#pragma once
#include <SDL.h>

#include "platform/draw/kept_layer.h"
#include "platform/hosts/window/sdl_canvas.h"

namespace trigon::draw {

class SdlKeptLayer final : public KeptLayer {
 public:
  SdlKeptLayer(SDL_Renderer* renderer, SdlCanvas& canvas) : renderer_(renderer), canvas_(canvas) {}
  ~SdlKeptLayer() override { drop(); }
  SdlKeptLayer(const SdlKeptLayer&) = delete;
  SdlKeptLayer& operator=(const SdlKeptLayer&) = delete;

  // The texture died with a reset render device.
  void drop();

  Canvas* begin(int width, int height) override;
  void end() override;
  void copy(RectPx area) override;

 private:
  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* previous_ = nullptr;  // the target drawn on before begin
  int width_ = 0, height_ = 0;
};

}  // namespace trigon::draw
