// Recording, comparing and replaying draw commands.
#include "platform/draw/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trigon::draw {
bool DrawList::Command::looksLike(const Command& o) const {
  return kind == o.kind && color == o.color && pointCount == o.pointCount && width == o.width &&
         closed == o.closed && style.sizePx == o.style.sizePx && style.color == o.style.color &&
         style.align == o.style.align && style.bold == o.style.bold && charCount == o.charCount &&
         rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h;
}

bool DrawList::drawsAlike(const Command& a, const DrawList& o, const Command& b) const {
  // Where each starts first: of the commands a pairing looks at, most that differ differ there
  // (a moved tile's, or another's it is compared with while the pairing looks ahead).
  return a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.looksLike(b) &&
         textOf(a) == o.textOf(b) &&
         std::equal(points_.begin() + a.firstPoint, points_.begin() + a.firstPoint + a.pointCount,
                    o.points_.begin() + b.firstPoint);
}

void DrawList::reset(int width, int height) {
  width_ = width;
  height_ = height;
  commands_.clear();
  points_.clear();
  texts_.clear();
  backdropEnd_ = backdropPoints_ = 0;
}

void DrawList::clear(Color c) {
  commands_.push_back({Kind::Clear, c});
}

void DrawList::fillPolygon(std::span<const Vec2> points, Color c) {
  Command cmd{Kind::Fill, c, uint32_t(points_.size()), uint32_t(points.size())};
  if (!points.empty()) cmd.rect = {points[0].x, points[0].y, 0, 0};
  points_.insert(points_.end(), points.begin(), points.end());
  commands_.push_back(cmd);
}

void DrawList::strokePolygon(std::span<const Vec2> points, Color c, float widthPx, bool closed) {
  Command cmd{Kind::Stroke, c, uint32_t(points_.size()), uint32_t(points.size()), widthPx, closed};
  if (!points.empty()) cmd.rect = {points[0].x, points[0].y, 0, 0};
  points_.insert(points_.end(), points.begin(), points.end());
  commands_.push_back(cmd);
}

void DrawList::drawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  Command cmd{Kind::Text, style.color};
  cmd.style = style;
  cmd.firstChar = uint32_t(texts_.size());
  cmd.charCount = uint32_t(utf8.size());
  texts_.append(utf8);
  cmd.rect = {anchor.x, anchor.y, 0, 0};
  commands_.push_back(cmd);
}

Vec2 DrawList::measureText(std::string_view utf8, const TextStyle& style) {
  if (measurer_) return measurer_->measureText(utf8, style);
  return {style.sizePx * 0.6f * float(utf8.size()), style.sizePx * 1.2f};
}

void DrawList::pushClip(RectPx r) {
  Command cmd{Kind::PushClip};
  cmd.rect = r;
  commands_.push_back(cmd);
}

void DrawList::popClip() {
  commands_.push_back({Kind::PopClip});
}

void DrawList::endBackdrop() {
  backdropEnd_ = commands_.size();
  backdropPoints_ = points_.size();
}

void DrawList::replayCommand(Canvas& target, const Command& c) const {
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
      target.drawText(textOf(c), {c.rect.x, c.rect.y}, c.style);
      break;
    case Kind::PushClip:
      target.pushClip(c.rect);
      break;
    case Kind::PopClip:
      target.popClip();
      break;
  }
}

void DrawList::replayRange(Canvas& target, std::size_t from, std::size_t to) const {
  replayRange(target, from, to, RectPx{0, 0, float(width_), float(height_)}, nullptr);
}

void DrawList::replay(Canvas& target) const {
  replayRange(target, 0, commands_.size());
}

void DrawList::replayBackdrop(Canvas& target) const {
  replayRange(target, 0, backdropEnd_);
}

void DrawList::replayFrom(Canvas& target, std::size_t first) const {
  replayRange(target, std::min(first, commands_.size()), commands_.size());
}

void DrawList::replayFrom(Canvas& target, std::size_t first, RectPx area) const {
  replayRange(target, std::min(first, commands_.size()), commands_.size(), area, nullptr);
}

bool DrawList::sameBackdrop(const DrawList& o) const {
  // Each command's points are compared with it: together they are all of the backdrop's.
  return hasBackdrop() && width_ == o.width_ && height_ == o.height_ &&
         backdropEnd_ == o.backdropEnd_ && backdropPoints_ == o.backdropPoints_ &&
         std::equal(commands_.begin(), commands_.begin() + std::ptrdiff_t(backdropEnd_),
                    o.commands_.begin(), [&](const Command& a, const Command& b) {
                      return a.firstPoint == b.firstPoint && drawsAlike(a, o, b);
                    });
}

void DrawList::replayRange(Canvas& target, std::size_t from, std::size_t to, RectPx area,
                           const std::vector<char>* skip) const {
  // What a command may still draw on: the area within the clips open so far. A command outside
  // it (a tray tile scrolled off screen, a panel waiting beside it) draws no pixel and is left
  // out. Clips deeper than this many narrow it no further.
  constexpr int kDeepest = 16;
  std::array<RectPx, kDeepest + 1> within;
  within[0] = area;
  int depth = 0, opened = 0;
  for (std::size_t i = from; i < to; ++i) {
    const Command& c = commands_[i];
    switch (c.kind) {
      case Kind::Fill:
      case Kind::Stroke:
      case Kind::Text:
        if ((!skip || !(*skip)[i]) && overlap(bounds(c), within[depth])) replayCommand(target, c);
        break;
      case Kind::PushClip:
        if (opened++ < kDeepest) {
          within[depth + 1] = intersection(within[depth], c.rect);
          ++depth;
        }
        replayCommand(target, c);
        break;
      case Kind::PopClip:
        if (opened > 0 && opened-- <= kDeepest) --depth;
        replayCommand(target, c);
        break;
      case Kind::Clear:
        if (!skip || !(*skip)[i]) replayCommand(target, c);
        break;
    }
  }
}

void DrawList::replayUnless(Canvas& target, const std::vector<char>& skip) const {
  replayRange(target, 0, commands_.size(), RectPx{0, 0, float(width_), float(height_)}, &skip);
}

void DrawList::replayUnless(Canvas& target, const std::vector<char>& skip, RectPx area) const {
  replayRange(target, 0, commands_.size(), area, &skip);
}

bool DrawList::draws(std::size_t i) const {
  const Kind k = commands_[i].kind;
  return k == Kind::Fill || k == Kind::Stroke || k == Kind::Text;
}

bool DrawList::clears(std::size_t i) const {
  return commands_[i].kind == Kind::Clear;
}

RectPx DrawList::reach(std::size_t i) const {
  const Command& c = commands_[i];
  if (c.kind == Kind::Clear) return bounds(c);  // a clear replaces, even with a clear colour
  const float alpha = c.kind == Kind::Text ? c.style.color.a : c.color.a;
  if (!draws(i) || alpha <= 0) return {};
  return bounds(c);
}

void DrawList::clipsAround(std::vector<int>& around) const {
  around.assign(commands_.size(), -1);
  int open = -1;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i].kind == Kind::PopClip && open >= 0) open = around[std::size_t(open)];
    around[i] = open;
    if (commands_[i].kind == Kind::PushClip) open = int(i);
  }
}

bool DrawList::sameClipsAt(std::size_t i, const std::vector<int>& around, const DrawList& o,
                           std::size_t j, const std::vector<int>& oAround) const {
  int a = around[i], b = oAround[j];
  for (; a >= 0 && b >= 0; a = around[std::size_t(a)], b = oAround[std::size_t(b)]) {
    const RectPx& r = commands_[std::size_t(a)].rect;
    const RectPx& q = o.commands_[std::size_t(b)].rect;
    if (r.x != q.x || r.y != q.y || r.w != q.w || r.h != q.h) return false;
  }
  return a < 0 && b < 0;
}

void DrawList::alikeIn(const DrawList& o, std::vector<int>& match,
                       const std::vector<int>* known) const {
  // How far ahead a run of commands added to either list is looked for, and how many such
  // steps one pairing may take in all: a frame where everything moved (a screen sliding in) is
  // paired in place once they are spent.
  constexpr std::size_t kLookAhead = 64, kSteps = 4096;
  const std::size_t n = commands_.size(), m = o.commands_.size();
  match.assign(n, -1);
  if (width_ != o.width_ || height_ != o.height_) return;
  const bool hints = known && known->size() == n;
  // Commands drawn alike start at the same x: most that do not are passed over at that look.
  auto alike = [&](std::size_t a, std::size_t b) {
    return commands_[a].rect.x == o.commands_[b].rect.x &&
           ((hints && (*known)[a] == int(b)) || drawsAlike(a, o, b));
  };
  std::size_t i = 0, j = 0, steps = 0;
  while (i < n && j < m) {
    if (alike(i, j)) {
      match[i++] = int(j++);
      continue;
    }
    std::size_t d = 1;
    const std::size_t ahead = steps < kSteps ? kLookAhead : 0;
    for (; d <= ahead; ++d, ++steps) {
      if (j + d < m && alike(i, j + d)) {
        j += d;  // `o` has a run more here
        break;
      }
      if (i + d < n && alike(i + d, j)) {
        i += d;  // this list has a run more here
        break;
      }
    }
    if (d > ahead) ++i, ++j;  // a command drawn differently
  }
}

void DrawList::replay(Canvas& target, RectPx area) const {
  target.pushClip(area);
  replayRange(target, 0, commands_.size(), area, nullptr);
  target.popClip();
}

RectPx DrawList::bounds(const Command& c) const {
  switch (c.kind) {
    case Kind::Fill:
    case Kind::Stroke: {
      if (c.pointCount == 0) return {};
      Vec2 lo = points_[c.firstPoint], hi = lo;
      for (uint32_t i = 1; i < c.pointCount; ++i) {
        const Vec2 p = points_[c.firstPoint + i];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
      // A one-pixel soft edge, and for a stroke its width (mitred corners reach further).
      const float m = 2 + (c.kind == Kind::Stroke ? c.width * 2 : 0);
      return {lo.x - m, lo.y - m, hi.x - lo.x + 2 * m, hi.y - lo.y + 2 * m};
    }
    case Kind::Text: {
      const Vec2 size = const_cast<DrawList*>(this)->measureText(textOf(c), c.style);
      const float x = c.style.align == HAlign::Left    ? c.rect.x
                      : c.style.align == HAlign::Right ? c.rect.x - size.x
                                                       : c.rect.x - size.x / 2;
      // Glyphs may overhang their advance and their line a little.
      const float m = 2 + c.style.sizePx * 0.3f;
      return {x - m, c.rect.y - size.y / 2 - m, size.x + 2 * m, size.y + 2 * m};
    }
    case Kind::Clear:
      return {0, 0, float(width_), float(height_)};
    case Kind::PushClip:
    case Kind::PopClip:
    default:
      return {};
  }
}

bool DrawList::drawsAlike(std::size_t i, const DrawList& o, std::size_t j) const {
  return drawsAlike(commands_[i], o, o.commands_[j]);
}

namespace {
// More commands than this added or left out in one frame: another screen, repainted whole.
constexpr std::size_t kMostAdded = 64;
}  // namespace

std::optional<RectPx> DrawList::alignedArea(const DrawList& shorter, const DrawList& longer,
                                            bool& changed, std::vector<int>* alike, bool byLonger) {
  const std::size_t n = shorter.commands_.size(), m = longer.commands_.size();
  std::size_t budget = m - n;
  if (budget > kMostAdded) return std::nullopt;
  // Whether `longer`'s commands from `j` on, `count` of them, can be taken as added: drawing
  // commands and whole clips, so that the commands after them draw within the same clips.
  auto addable = [&](std::size_t j, std::size_t count) {
    int depth = 0;
    for (std::size_t k = j; k < j + count; ++k) {
      const Kind kind = longer.commands_[k].kind;
      if (kind == Kind::Clear) return false;
      if (kind == Kind::PushClip) ++depth;
      if (kind == Kind::PopClip && --depth < 0) return false;
    }
    return depth == 0;
  };
  RectPx area{};
  changed = false;
  auto add = [&](std::size_t j, std::size_t count) {
    for (std::size_t k = j; k < j + count; ++k)
      if (longer.draws(k)) area = unite(area, longer.bounds(longer.commands_[k]));
    changed = true;
  };
  std::size_t i = 0, j = 0;
  while (i < n) {
    if (shorter.drawsAlike(i, longer, j)) {
      if (alike) (*alike)[byLonger ? j : i] = int(byLonger ? i : j);
      ++i, ++j;
      continue;
    }
    // A run of commands added here, when the next command drawn alike follows it. Taking a
    // run where there is none only makes the area larger: any pairing in order is right.
    std::size_t added = 0;
    for (std::size_t d = 1; d <= budget && added == 0; ++d)
      if (shorter.drawsAlike(i, longer, j + d) && addable(j, d)) added = d;
    if (added > 0) {
      add(j, added);
      j += added, budget -= added;
      continue;
    }
    // Otherwise the two commands are one drawn differently (a tile moved).
    const Command& a = shorter.commands_[i];
    const Command& b = longer.commands_[j];
    if (!shorter.draws(i) || !longer.draws(j)) return std::nullopt;
    area = unite(area, unite(shorter.bounds(a), longer.bounds(b)));
    changed = true;
    ++i, ++j;
  }
  if (j < m) {  // the rest was added at the end
    if (!addable(j, m - j)) return std::nullopt;
    add(j, m - j);
  }
  return area;
}

std::optional<RectPx> changedArea(const DrawList& before, const DrawList& after,
                                  std::vector<int>* alike) {
  const RectPx screen{0, 0, float(after.width_), float(after.height_)};
  if (alike) alike->assign(after.commands_.size(), -1);
  if (before.width_ != after.width_ || before.height_ != after.height_) return screen;
  // A frame may draw some commands more or fewer than the one before (a board's preview of a
  // held tile shows or goes): runs of them count where they draw, and every other command is
  // paired with its counterpart in order.
  const bool grew = after.commands_.size() >= before.commands_.size();
  bool changed = false;
  const auto area = grew ? DrawList::alignedArea(before, after, changed, alike, true)
                         : DrawList::alignedArea(after, before, changed, alike, false);
  if (!area) return screen;  // a clip or a clear differs, or too much was added
  if (!changed) return std::nullopt;
  // Whole pixels, inside the screen.
  const float x0 = std::max(0.0f, std::floor(area->x)), y0 = std::max(0.0f, std::floor(area->y));
  const float x1 = std::min(screen.w, std::ceil(area->x + area->w));
  const float y1 = std::min(screen.h, std::ceil(area->y + area->h));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;  // all of it off screen
  return RectPx{x0, y0, x1 - x0, y1 - y0};
}

bool DrawList::operator==(const DrawList& o) const {
  auto same = [](const Command& a, const Command& b) {
    return a.firstPoint == b.firstPoint && a.firstChar == b.firstChar && a.looksLike(b);
  };
  return width_ == o.width_ && height_ == o.height_ &&
         std::equal(commands_.begin(), commands_.end(), o.commands_.begin(), o.commands_.end(),
                    same) &&
         points_ == o.points_ && texts_ == o.texts_;
}

}  // namespace trigon::draw
