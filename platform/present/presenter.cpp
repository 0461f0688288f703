// Drawing a frame, finding its changed area and replaying it.
#include "platform/present/presenter.h"

#include <utility>

#include "platform/engine/engine.h"

namespace trigon::present {

Presenter::Presenter(draw::Canvas* measurer) : next_(1, 1, measurer), shown_(0, 0, measurer) {}

std::optional<Repaint> Presenter::draw(Engine& engine, int width, int height) {
  next_.reset(width, height);
  engine.render(next_);
  const draw::RectPx screen{0, 0, float(width), float(height)};
  if (!trusted_ || shown_.width() != width || shown_.height() != height)
    return Repaint{screen, true};
  const auto area = draw::changedArea(shown_, next_);
  if (!area) return std::nullopt;
  const bool whole = !keeps_ || (area->w >= screen.w && area->h >= screen.h);
  return Repaint{*area, whole};
}

void Presenter::repaint(draw::Canvas& target, const Repaint& repaint) {
  if (repaint.whole)
    next_.replay(target);
  else
    next_.replay(target, repaint.area);
  std::swap(next_, shown_);
  trusted_ = true;
  ++(repaint.whole ? whole_ : partial_);
  last_ = repaint;
}

}  // namespace trigon::present
