// The kept backdrop of a Cairo picture: an image of its own, laid onto the picture with
// Cairo's source operator (a plain copy of the pixels).
#pragma once
#include <memory>

#include "platform/draw/kept_layer.h"
#include "platform/native/cairo_canvas.h"

namespace trigon::draw {

class CairoKeptLayer final : public KeptLayer {
 public:
  explicit CairoKeptLayer(CairoCanvas& target) : target_(target) {}

  Canvas* begin(int width, int height) override;
  void end() override {}
  void copy(RectPx area) override;

 private:
  CairoCanvas& target_;
  std::unique_ptr<CairoCanvas> layer_;
};

}  // namespace trigon::draw
