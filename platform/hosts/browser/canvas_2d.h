// The drawing interface on the page's 2D canvas, in device pixels (crisp on a 3x phone). Text is
// DejaVu Sans from the page's web font, so the browser and the native game look alike.
#pragma once
#include "platform/draw/canvas.h"
#include "platform/draw/kept_layer.h"

namespace trigon::draw {

class Canvas2D final : public Canvas {
 public:
  // The page's own canvas, or one its owner sizes and aims the drawing at (a kept layer's, the
  // ambient overlay's).
  enum class Surface { Page, OffPage };
  explicit Canvas2D(Surface surface = Surface::Page) : surface_(surface) {}

  // Sizes the page's canvas; the kept layer's is sized when it is drawn (Canvas2DKeptLayer).
  void setSize(int width, int height);
  int width() const override { return width_; }
  int height() const override { return height_; }

  void clear(Color c) override;
  void fillPolygon(std::span<const Vec2> points, Color c) override;
  void strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) override;
  void drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override;
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override;
  void pushClip(RectPx r) override;
  void popClip() override;
  // Texts are measured once for each size, in one table for every canvas of the page (they all
  // draw with the page's fonts): the web font that arrived measures them anew.
  static void forgetTextMeasures();

 private:
  float advance(std::string_view utf8, float size, bool bold);
  static float fontSizeFor(float sizePx);

  Surface surface_;
  int width_ = 1, height_ = 1;
  int clipDepth_ = 0;
};

// A kept layer of the page (its backdrop, or all below what moves): a canvas off the page (an
// OffscreenCanvas where there is one) drawn by the same calls, laid onto the page's canvas
// with drawImage. Each layer of the page has its own `id`.
class Canvas2DKeptLayer final : public KeptLayer {
 public:
  explicit Canvas2DKeptLayer(int id) : id_(id) {}
  Canvas* begin(int width, int height) override;
  void end() override;
  void copy(RectPx area) override;

 private:
  int id_;
  Canvas2D layer_{Canvas2D::Surface::OffPage};
  bool made_ = false;
};

}  // namespace trigon::draw
