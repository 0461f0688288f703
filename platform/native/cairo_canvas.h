// A canvas that draws into an off-screen ARGB image with Cairo: the headless host's frames,
// screenshots, and text for hosts without glyphs of their own.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace trigon::draw {

class CairoCanvas : public Canvas {
 public:
  CairoCanvas(int width, int height);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  // Starts over with a transparent image of the new size; the clip stack is emptied.
  void resize(int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  // Replaces every pixel inside the current clip, alpha included.
  void clear(Color c) override;
  void fillPolygon(std::span<const Vec2> points, Color c) override;
  void strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) override;
  void drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override;
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override;
  void pushClip(RectPx r) override;
  void popClip() override;

  bool writePng(const std::string& path);

  // Cairo's own layout: premultiplied 0xAARRGGBB words in native byte order, `stride()`
  // bytes per row. Valid until the next resize.
  const unsigned char* data();
  int stride() const;
  // One pixel with straight alpha; transparent outside the image.
  Color pixel(int x, int y);
  // The whole image as straight RGBA bytes, row-major without padding (for texture uploads
  // and the browser's ImageData).
  std::vector<std::uint8_t> rgbaPixels();

  cairo_t* context() { return cr_; }
  cairo_surface_t* surface() { return surface_; }

 private:
  void tracePath(std::span<const Vec2> points, bool closed);

  int width_ = 0, height_ = 0;
  int clipDepth_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace trigon::draw
