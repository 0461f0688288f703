// Recording, comparing and replaying draw commands.
#include "platform/draw/draw_list.h"

namespace trigon::draw {

bool DrawList::Command::operator==(const Command& o) const {
  return kind == o.kind && color == o.color && firstPoint == o.firstPoint &&
         pointCount == o.pointCount && width == o.width && closed == o.closed &&
         style.sizePx == o.style.sizePx && style.color == o.style.color &&
         style.align == o.style.align && style.bold == o.style.bold && text == o.text &&
         rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h;
}

void DrawList::reset(int width, int height) {
  width_ = width;
  height_ = height;
  commands_.clear();
  points_.clear();
}

void DrawList::clear(Color c) {
  commands_.push_back({Kind::Clear, c});
}

void DrawList::fillPolygon(std::span<const Vec2> points, Color c) {
  Command cmd{Kind::Fill, c, uint32_t(points_.size()), uint32_t(points.size())};
  points_.insert(points_.end(), points.begin(), points.end());
  commands_.push_back(std::move(cmd));
}

void DrawList::strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) {
  Command cmd{Kind::Stroke, c, uint32_t(points_.size()), uint32_t(points.size()), widthPx, closed};
  points_.insert(points_.end(), points.begin(), points.end());
  commands_.push_back(std::move(cmd));
}

void DrawList::drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  Command cmd{Kind::Text, style.color};
  cmd.style = style;
  cmd.text = std::string(utf8);
  cmd.rect = {anchor.x, anchor.y, 0, 0};
  commands_.push_back(std::move(cmd));
}

Vec2 DrawList::measureText(std::string_view utf8, const TextStyle& style) {
  if (measurer_) return measurer_->measureText(utf8, style);
  return {style.sizePx * 0.6f * float(utf8.size()), style.sizePx * 1.2f};
}

void DrawList::pushClip(RectPx r) {
  Command cmd{Kind::PushClip};
  cmd.rect = r;
  commands_.push_back(std::move(cmd));
}

void DrawList::popClip() {
  commands_.push_back({Kind::PopClip});
}

void DrawList::replay(Canvas& target) const {
  for (const Command& c : commands_) {
    std::span<const Vec2> pts(points_.data() + c.firstPoint, c.pointCount);
    switch (c.kind) {
      case Kind::Clear:
        target.clear(c.color);
        break;
      case Kind::Fill:
        target.fillPolygon(pts, c.color);
        break;
      case Kind::Stroke:
        target.strokePolygon(pts, c.color, c.width, c.closed);
        break;
      case Kind::Text:
        target.drawText(c.text, {c.rect.x, c.rect.y}, c.style);
        break;
      case Kind::PushClip:
        target.pushClip(c.rect);
        break;
      case Kind::PopClip:
        target.popClip();
        break;
    }
  }
}

bool DrawList::operator==(const DrawList& o) const {
  return width_ == o.width_ && height_ == o.height_ && commands_ == o.commands_ &&
         points_ == o.points_;
}

}  // namespace trigon::draw
