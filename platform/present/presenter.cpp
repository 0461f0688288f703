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

namespace {
// The still part is drawn into its layer once it stayed the same over this many repaints in a
// row (a tenth of a second of a drag), and only when it reaches this far past the backdrop.
constexpr int kSteadyRepaints = 6;
constexpr std::size_t kStillPastBackdrop = 16;
}  // namespace

void Presenter::keepBackdropIn(draw::KeptLayer* layer) {
  layer_ = layer;
  backdropKept_ = false;
}

void Presenter::keepStillIn(draw::KeptLayer* layer) {
  stillLayer_ = layer;
  stillCommands_ = 0;
}

bool Presenter::stillInLayer(std::size_t sameStart) {
  if (stillLayer_ == nullptr) return false;
  const bool held = stillCommands_ > 0 && next_.sameFirst(still_, stillCommands_);
  const bool worth = steadyRepaints_ >= kSteadyRepaints &&
                     sameStart >= next_.backdropCommands() + kStillPastBackdrop &&
                     sameStart > stillCommands_;
  if (held && !(worth && sameStart >= stillCommands_ + kStillPastBackdrop)) return true;
  if (!worth) return false;
  draw::Canvas* layer = stillLayer_->begin(next_.width(), next_.height());
  if (layer == nullptr) return false;
  next_.replayFirst(*layer, sameStart);
  stillLayer_->end();
  still_ = next_;
  stillCommands_ = sameStart;
  ++stillsDrawn_;
  return true;
}

void Presenter::copyAndReplayFrom(draw::KeptLayer& layer, std::size_t first, draw::Canvas& target,
                                  const Repaint& repaint) {
  ++keptCopies_;
  if (repaint.whole) {
    layer.copy(draw::RectPx{0, 0, float(next_.width()), float(next_.height())});
    next_.replayFrom(target, first);
  } else {
    target.pushClip(repaint.area);
    layer.copy(repaint.area);
    next_.replayFrom(target, first, repaint.area);
    target.popClip();
  }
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
  const std::size_t sameStart = next_.sameStart(shown_);
  steadyRepaints_ = sameStart == lastSameStart_ ? steadyRepaints_ + 1 : 0;
  lastSameStart_ = sameStart;
  if (stillInLayer(sameStart)) {
    copyAndReplayFrom(*stillLayer_, stillCommands_, target, repaint);
  } else if (backdropInLayer()) {
    copyAndReplayFrom(*layer_, next_.backdropCommands(), target, repaint);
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
