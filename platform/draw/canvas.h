// The small drawing interface that every host implements. Coordinates are pixels, y down.
#pragma once
#include <algorithm>
#include <span>
#include <string_view>

#include "platform/math/vec.h"

namespace trigon::draw {

enum class HAlign { Left, Center, Right };

struct TextStyle {
  float sizePx = 32;  // the font's em size in pixels
  Color color{};
  HAlign align = HAlign::Center;
  bool bold = false;
};

struct RectPx {
  float x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// Whether two rectangles share pixels (an empty one shares none).
inline bool overlap(const RectPx& a, const RectPx& b) {
  return !a.empty() && !b.empty() && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}
// The smallest rectangle holding both (an empty one adds nothing).
inline RectPx unite(const RectPx& a, const RectPx& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
// What both hold (empty where they share nothing).
inline RectPx intersection(const RectPx& a, const RectPx& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void clear(Color c) = 0;
  // A simple polygon (convex or not, no self-intersection), filled with anti-aliased edges.
  virtual void fillPolygon(std::span<const Vec2> points, Color c) = 0;
  virtual void strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) = 0;
  // One line of text; `anchor` is the text's vertical middle, and its left, centre or right
  // end depending on the style's alignment.
  virtual void drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) = 0;
  // Width and height in pixels that drawText would cover.
  virtual Vec2 measureText(std::string_view utf8, const TextStyle& style) = 0;
  // Clips every following draw to the intersection of the pushed rectangles.
  virtual void pushClip(RectPx r) = 0;
  virtual void popClip() = 0;
  // What this frame drew so far is its backdrop, which stays the same over many frames: a
  // recording canvas marks it so a host may keep it drawn; others draw on.
  virtual void endBackdrop() {}
};

}  // namespace trigon::draw
