// Drawing of pictures and labels, and polygon helpers.
#include "platform/draw/picture.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/point_scratch.h"

namespace trigon {

// The pixel points and the bevel's inset points are both needed at once, so they take scratch
// rooms 0 and 1; asking for room 0 twice would clear the outline still in use. The edge is stroked
// last, so it lies over the bevel, and it shows even when the fill is fully transparent.
void Picture::draw(DrawContext& ctx) {
  if (points.size() < 3) return;
  std::vector<Vec2>& px = draw::pointScratch(0);
  px.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) px[i] = ctx.px(points[i]);
  if (color.a > 0) ctx.canvas.fillPolygon(px, color);
  if (bevel > 0 && color.a > 0) {
    Vec2 c{};
    for (Vec2 p : px) c = c + p;
    c = c * (1.0f / float(px.size()));
    std::vector<Vec2>& inner = draw::pointScratch(1);
    inner.resize(px.size());
    // Each point moves towards the average of the corners: with bevel 0.3, a corner 10 pixels away
    // ends up 7 away.
    for (std::size_t i = 0; i < px.size(); ++i) inner[i] = c + (px[i] - c) * (1.0f - bevel);
    // Each channel goes 28 % of the way to white, so 0.5 becomes 0.64.
    const Color light{color.r + (1 - color.r) * 0.28f, color.g + (1 - color.g) * 0.28f,
                      color.b + (1 - color.b) * 0.28f, color.a};
    ctx.canvas.fillPolygon(inner, light);
  }
  if (edgeWidth > 0 && edgeColor.a > 0)
    ctx.canvas.strokePolygon(px, edgeColor, edgeWidth * ctx.pixelScale, true);
}

void TextLabel::draw(DrawContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  draw::TextStyle style;
  style.sizePx = size * ctx.pixelScale;
  style.color = color;
  style.align = align;
  style.bold = bold;
  if (maxWidth > 0) {
    const float room = maxWidth * ctx.pixelScale;
    const float wide = ctx.canvas.measureText(text, style).x;
    // Width is taken to grow in step with size: 500 pixels of text in a room of 400 is drawn at
    // 0.8 of its size.
    if (wide > room) style.sizePx *= room / wide;
  }
  ctx.canvas.drawText(text, ctx.px(offset), style);
}

void IconView::draw(DrawContext& ctx) {
  if (color.a <= 0) return;
  const Vec2 a = ctx.px({-size.x / 2, -size.y / 2});
  const Vec2 b = ctx.px({size.x / 2, size.y / 2});
  // The way to pixels may flip y, so either corner can come out smaller; min and fabs keep the
  // box's sides from going negative.
  draw::RectPx r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                 std::fabs(b.y - a.y)};
  draw::drawIcon(ctx.canvas, icon, r, color);
}

std::vector<Vec2> Picture::rect(float w, float h, Vec2 c) {
  return {{c.x - w / 2, c.y - h / 2},
          {c.x + w / 2, c.y - h / 2},
          {c.x + w / 2, c.y + h / 2},
          {c.x - w / 2, c.y + h / 2}};
}

std::vector<Vec2> Picture::roundedRect(float w, float h, float r, Vec2 c, int segments) {
  // A 100 x 40 box asked for radius 30 gets 20.
  r = std::min(r, std::min(w, h) / 2);
  std::vector<Vec2> out;
  const Vec2 corners[4] = {{c.x + w / 2 - r, c.y - h / 2 + r},
                           {c.x + w / 2 - r, c.y + h / 2 - r},
                           {c.x - w / 2 + r, c.y + h / 2 - r},
                           {c.x - w / 2 + r, c.y - h / 2 + r}};
  for (int k = 0; k < 4; ++k) {
    const float start = -3.14159265f / 2 + float(k) * 3.14159265f / 2;
    // Both ends of the quarter turn are included, giving segments + 1 points a corner; segments
    // must be at least 1, as it divides.
    for (int i = 0; i <= segments; ++i) {
      float a = start + float(i) / float(segments) * 3.14159265f / 2;
      out.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
    }
  }
  return out;
}

std::vector<Vec2> Picture::circle(float radius, Vec2 c, int segments) {
  std::vector<Vec2> out;
  // The last point stops one step short of the first, since the polygon closes itself.
  for (int i = 0; i < segments; ++i) {
    float a = float(i) / float(segments) * 2 * 3.14159265f;
    out.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
  }
  return out;
}

}  // namespace trigon
