// The drawing interface on the page's 2D canvas, in device pixels (crisp on a 3x phone). Text is
// DejaVu Sans from the page's web font, so the browser and the native game look alike.
#pragma once
#include "platform/draw/canvas.h"

namespace trigon::draw {

class Canvas2D final : public Canvas {
 public:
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

 private:
  int width_ = 1, height_ = 1;
  int clipDepth_ = 0;
};

}  // namespace trigon::draw
