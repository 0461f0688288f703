// Drawing of pictures and labels, and polygon helpers.
#include "platform/draw/picture.h"

#include <cmath>

namespace trigon {

void Picture::draw(DrawContext& ctx) {
  if (points.size() < 3) return;
  std::vector<Vec2> px;
  px.reserve(points.size());
  for (Vec2 p : points) px.push_back(ctx.px(p));
  if (color.a > 0) ctx.canvas.fillPolygon(px, color);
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
  ctx.canvas.drawText(text, ctx.px(offset), style);
}

std::vector<Vec2> Picture::rect(float w, float h, Vec2 c) {
  return {{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2},
          {c.x - w / 2, c.y + h / 2}};
}

std::vector<Vec2> Picture::roundedRect(float w, float h, float r, Vec2 c, int segments) {
  r = std::min(r, std::min(w, h) / 2);
  std::vector<Vec2> out;
  const Vec2 corners[4] = {{c.x + w / 2 - r, c.y - h / 2 + r},
                           {c.x + w / 2 - r, c.y + h / 2 - r},
                           {c.x - w / 2 + r, c.y + h / 2 - r},
                           {c.x - w / 2 + r, c.y - h / 2 + r}};
  for (int k = 0; k < 4; ++k) {
    const float start = -3.14159265f / 2 + float(k) * 3.14159265f / 2;
    for (int i = 0; i <= segments; ++i) {
      float a = start + float(i) / float(segments) * 3.14159265f / 2;
      out.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
    }
  }
  return out;
}

std::vector<Vec2> Picture::circle(float radius, Vec2 c, int segments) {
  std::vector<Vec2> out;
  for (int i = 0; i < segments; ++i) {
    float a = float(i) / float(segments) * 2 * 3.14159265f;
    out.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
  }
  return out;
}

}  // namespace trigon
