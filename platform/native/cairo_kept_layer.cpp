// Drawing the kept backdrop and copying it onto the picture.
#include "platform/native/cairo_kept_layer.h"

namespace trigon::draw {

// Keeps a second Cairo image and copies rectangles of it onto the target canvas. begin() replaces
// the image only when the size differs, so otherwise earlier pixels stay; copy() does nothing
// before the first begin().
Canvas* CairoKeptLayer::begin(int width, int height) {
  if (!layer_ || layer_->width() != width || layer_->height() != height)
    layer_ = std::make_unique<CairoCanvas>(width, height);
  return layer_.get();
}

void CairoKeptLayer::copy(RectPx area) {
  if (!layer_ || area.w <= 0 || area.h <= 0) return;
  cairo_t* cr = target_.context();
  cairo_surface_flush(layer_->surface());
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, layer_->surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace trigon::draw
