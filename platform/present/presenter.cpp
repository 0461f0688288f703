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

void Presenter::keepBackdropIn(draw::KeptLayer* layer) {
  layer_ = layer;
  backdropKept_ = false;
}

bool Presenter::backdropInLayer() {
  if (layer_ == nullptr || !next_.hasBackdrop()) return false;
  if (backdropKept_ && next_.sameBackdrop(kept_)) return true;
  // A backdrop new in this frame may change again in the next (a fade, a resize being
  // dragged): it is drawn straight onto the picture until a repaint finds it unchanged.
  if (!next_.sameBackdrop(shown_)) return false;
  draw::Canvas* layer = layer_->begin(next_.width(), next_.height());
  if (layer == nullptr) return false;
  next_.replayBackdrop(*layer);
  layer_->end();
  kept_ = next_;
  backdropKept_ = true;
  ++backdropsDrawn_;
  return true;
}

void Presenter::repaint(draw::Canvas& target, const Repaint& repaint) {
  const draw::RectPx screen{0, 0, float(next_.width()), float(next_.height())};
  if (backdropInLayer()) {
    ++backdropCopies_;
    if (repaint.whole) {
      layer_->copy(screen);
      next_.replayAboveBackdrop(target);
    } else {
      target.pushClip(repaint.area);
      layer_->copy(repaint.area);
      next_.replayAboveBackdrop(target, repaint.area);
      target.popClip();
    }
  } else if (repaint.whole) {
    next_.replay(target);
  } else {
    next_.replay(target, repaint.area);
  }
  std::swap(next_, shown_);
  trusted_ = true;
  ++(repaint.whole ? whole_ : partial_);
  last_ = repaint;
}

}  // namespace trigon::present
