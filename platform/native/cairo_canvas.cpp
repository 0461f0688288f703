// The off-screen Cairo canvas.
#include "platform/native/cairo_canvas.h"

#include <algorithm>

#include "platform/native/cairo_text.h"

namespace trigon::draw {
namespace {

// Draws polygons, text and clips into an off-screen ARGB32 image and reads the pixels back.
// resize() builds the surface and context that the other methods share, and the constructor goes
// through it. Shapes are traced as a path, given a source colour, then filled or stroked, which
// also uses the path up. The pixel readers go through data(), which flushes pending drawing first.
void setSource(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height) {
  resize(width, height);
}

CairoCanvas::~CairoCanvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void CairoCanvas::resize(int width, int height) {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  // A size of zero or less becomes 1, so 0 by 600 gives an image of 1 by 600.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Saved clips belong to the old context and vanish with it, so the count must restart too.
  clipDepth_ = 0;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void CairoCanvas::clear(Color c) {
  cairo_save(cr_);
  // The source operator replaces pixels instead of blending. Without the save and restore around
  // it, later fills would replace as well.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  setSource(cr_, c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::tracePath(std::span<const Vec2> points, bool closed) {
  cairo_new_path(cr_);
  // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
  for (const Vec2& p : points) cairo_line_to(cr_, p.x, p.y);
  if (closed) cairo_close_path(cr_);
}

void CairoCanvas::fillPolygon(std::span<const Vec2> points, Color c) {
  if (points.size() < 3 || c.a <= 0) return;
  tracePath(points, true);
  setSource(cr_, c);
  cairo_fill(cr_);
}

void CairoCanvas::strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) {
  if (points.size() < 2 || c.a <= 0 || widthPx <= 0) return;
  tracePath(points, closed);
  setSource(cr_, c);
  cairo_set_line_width(cr_, widthPx);
  cairo_stroke(cr_);
}

void CairoCanvas::drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  if (style.color.a <= 0) return;
  drawTextWith(cr_, utf8, anchor, style);
}

Vec2 CairoCanvas::measureText(std::string_view utf8, const TextStyle& style) {
  return measureTextWith(cr_, utf8, style);
}

void CairoCanvas::pushClip(RectPx r) {
  // Cairo intersects a new clip with the current one, and restore brings the outer one back.
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, r.x, r.y, std::max(0.0f, r.w), std::max(0.0f, r.h));
  cairo_clip(cr_);
  ++clipDepth_;
}

void CairoCanvas::popClip() {
  if (clipDepth_ == 0) return;  // an unbalanced pop must not undo the canvas's own state
  cairo_restore(cr_);
  --clipDepth_;
}

bool CairoCanvas::writePng(const std::string& path) {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* CairoCanvas::data() {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int CairoCanvas::stride() const {
  return cairo_image_surface_get_stride(surface_);
}

Color CairoCanvas::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
  // Reading a whole 32-bit word keeps the shifts below right on either byte order.
  const auto word = *reinterpret_cast<const std::uint32_t*>(data() + y * stride() + x * 4);
  const float a = (word >> 24) / 255.0f;
  if (a == 0) return Color{0, 0, 0, 0};
  // Undoes the premultiplication: alpha 128 with a stored channel of 64 gives 64/128 = 0.5. The
  // cap catches results just above 1.
  auto channel = [&](int shift) { return std::min(1.0f, ((word >> shift) & 0xff) / 255.0f / a); };
  return Color{channel(16), channel(8), channel(0), a};
}

std::vector<std::uint8_t> CairoCanvas::rgbaPixels() {
  // The cast comes first so that the product is computed in size_t, not int.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
  const unsigned char* base = data();
  const int rowBytes = stride();
  std::size_t i = 0;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * rowBytes);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t w = row[x];
      const std::uint32_t a = w >> 24;
      auto straight = [&](int shift) -> std::uint8_t {
        if (a == 0) return 0;
        // Integer form of the same division, with a / 2 added to round to nearest: channel 64 at
        // alpha 128 gives (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(
            std::min<std::uint32_t>(255, (((w >> shift) & 0xff) * 255 + a / 2) / a));
      };
      out[i++] = straight(16);
      out[i++] = straight(8);
      out[i++] = straight(0);
      out[i++] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

}  // namespace trigon::draw
