// Drawing a frame, finding its changed area and replaying it.
#include "platform/present/presenter.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"

namespace trigon::present {

Presenter::Presenter(draw::Canvas* measurer) : next_(1, 1, measurer), shown_(0, 0, measurer) {}

std::optional<Repaint> Presenter::draw(Engine& engine, int width, int height) {
  next_.reset(width, height);
  engine.render(next_);
  const draw::RectPx screen{0, 0, float(width), float(height)};
  if (!trusted_ || shown_.width() != width || shown_.height() != height) {
    drawnAlike_.clear();
    return Repaint{screen, true};
  }
  const auto area = draw::changedArea(shown_, next_, &drawnAlike_);
  if (!area) return std::nullopt;
  const bool whole = !keeps_ || (area->w >= screen.w && area->h >= screen.h);
  return Repaint{*area, whole};
}

namespace {
// The still layer is drawn anew once it could not be used, or left this many commands that
// stayed the same to be drawn over it, for this many repaints in a row (a tenth of a second
// of a drag), and only when it holds this many commands past the backdrop.
constexpr int kSteadyRepaints = 6;
constexpr std::size_t kStillPastBackdrop = 16;
}  // namespace

void Presenter::keepBackdropIn(draw::KeptLayer* layer) {
  layer_ = layer;
  backdropKept_ = false;
}

void Presenter::keepStillIn(draw::KeptLayer* layer) {
  stillLayer_ = layer;
  stillKept_ = false;
}

bool Presenter::overStill() {
  // Each command of the frame is paired with the one it draws alike in the layer's frame. The
  // layer can stand for all it holds when the frame draws each of those alike, within the same
  // clips; the rest is drawn over it, which leaves the same pixels as long as nothing the
  // layer holds was drawn above it where it reaches.
  if (!stillKept_ || next_.width() != still_.width() || next_.height() != still_.height())
    return false;
  // What the frame draws as the frame shown did, and that drew as the layer's frame, draws as
  // the layer's frame: such pairs need no second look.
  known_.assign(next_.commandCount(), -1);
  if (shownInStill_.serial == stillSerial_ && shownMatched_)
    for (std::size_t i = 0; i < known_.size(); ++i)
      if (const int j = shownMatch_[i]; j >= 0 && std::size_t(j) < shownInStill_.pairs.size())
        known_[i] = shownInStill_.pairs[std::size_t(j)];
  next_.alikeIn(still_, match_, &known_);
  nextInStill_ = stillSerial_;
  next_.clipsAround(around_);
  const std::size_t n = next_.commandCount();
  skip_.assign(n, 0);
  used_.assign(still_.commandCount(), 0);
  stillLeftOver_ = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const int j = match_[i];
    if (!next_.draws(i) && !next_.clears(i)) continue;  // a clip: always replayed
    if (j >= 0 && inStill_[std::size_t(j)]) {
      if (!next_.sameClipsAt(i, around_, still_, std::size_t(j), stillAround_)) return false;
      skip_[i] = 1;
      used_[std::size_t(j)] = 1;
    } else if (next_.clears(i)) {
      return false;  // a clear drawn over the layer would wipe it
    } else if (j >= 0) {
      ++stillLeftOver_;
    }
  }
  for (std::size_t j = 0; j < used_.size(); ++j)
    if (inStill_[j] && !used_[j]) return false;  // drawn in the layer, not in this frame
  // From the top down: what moved must not lie below anything the layer holds above it. Only
  // what the layer holds within reach of all that moved needs to be looked at.
  draw::RectPx moved{};
  for (std::size_t i = 0; i < n; ++i)
    if (!skip_[i] && next_.draws(i)) moved = draw::unite(moved, next_.reach(i));
  above_.clear();
  for (std::size_t i = n; i-- > 0;) {
    if (skip_[i]) {
      const draw::RectPx& r = stillReach_[std::size_t(match_[i])];
      if ((next_.draws(i) || next_.clears(i)) && draw::overlap(r, moved)) above_.push_back(r);
      continue;
    }
    if (!next_.draws(i)) continue;
    const draw::RectPx r = next_.reach(i);
    for (const draw::RectPx& k : above_)
      if (draw::overlap(r, k)) return false;
  }
  return true;
}

void Presenter::drawStill() {
  // What this frame draws as the last few repaints did goes into the layer, unless something
  // that moved lies below it where it reaches: that is drawn over the layer with what moved.
  // What showed a moment ago (a preview under a held tile) stays out: it may go again soon.
  const std::size_t n = next_.commandCount();
  std::vector<char> in(n, 0);
  std::vector<draw::RectPx> reach(n);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!next_.draws(i) && !next_.clears(i)) continue;
    reach[i] = next_.reach(i);
    if (ages_[i] >= kSteadyRepaints) in[i] = 1;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (in[i] || !next_.draws(i)) continue;
    for (std::size_t k = i + 1; k < n; ++k)
      if (in[k] && draw::overlap(reach[i], reach[k])) in[k] = 0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (next_.clears(i) && !in[i]) return;  // what moved is cleared away: nothing to keep
    kept += in[i] && next_.draws(i);
  }
  if (kept < next_.backdropCommands() + kStillPastBackdrop) return;
  draw::Canvas* layer = stillLayer_->begin(next_.width(), next_.height());
  stillKept_ = false;  // what the layer held is gone
  ++stillSerial_;      // the layer's frame is another now
  if (layer == nullptr) return;
  std::vector<char> leftOut(n);
  for (std::size_t i = 0; i < n; ++i) leftOut[i] = !in[i];
  next_.replayUnless(*layer, leftOut);
  stillLayer_->end();
  inStill_ = std::move(in);
  stillReach_ = std::move(reach);
  still_ = next_;
  still_.clipsAround(stillAround_);
  stillKept_ = true;
  ++stillsDrawn_;
}

bool Presenter::stillInLayer() {
  if (stillLayer_ == nullptr) return false;
  const bool held = overStill();
  const bool fits = held && stillLeftOver_ < kStillPastBackdrop;
  unfitRepaints_ = fits ? 0 : unfitRepaints_ + 1;
  if (fits || unfitRepaints_ < kSteadyRepaints) return held;
  drawStill();
  unfitRepaints_ = 0;
  return overStill();
}

template <class ReplayOver>
void Presenter::copyAndReplay(draw::KeptLayer& layer, draw::Canvas& target, const Repaint& repaint,
                              ReplayOver replayOver) {
  ++keptCopies_;
  if (repaint.whole) {
    layer.copy(draw::RectPx{0, 0, float(next_.width()), float(next_.height())});
    replayOver(nullptr);
  } else {
    target.pushClip(repaint.area);
    layer.copy(repaint.area);
    replayOver(&repaint.area);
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

void Presenter::ageCommands() {
  // How many repaints each command has been drawn alike, from the pairing with the frame shown.
  next_.alikeIn(shown_, shownMatch_, &drawnAlike_);
  shownMatched_ = true;
  nextAges_.assign(next_.commandCount(), 0);
  for (std::size_t i = 0; i < nextAges_.size(); ++i)
    if (shownMatch_[i] >= 0 && std::size_t(shownMatch_[i]) < ages_.size())
      nextAges_[i] = std::min(ages_[std::size_t(shownMatch_[i])], kSteadyRepaints) + 1;
  std::swap(ages_, nextAges_);
}

void Presenter::repaint(draw::Canvas& target, const Repaint& repaint) {
  shownMatched_ = false;
  nextInStill_ = 0;
  if (stillLayer_ != nullptr) ageCommands();
  if (stillInLayer()) {
    copyAndReplay(*stillLayer_, target, repaint, [&](const draw::RectPx* area) {
      area ? next_.replayUnless(target, skip_, *area) : next_.replayUnless(target, skip_);
    });
  } else if (backdropInLayer()) {
    const std::size_t first = next_.backdropCommands();
    copyAndReplay(*layer_, target, repaint, [&](const draw::RectPx* area) {
      area ? next_.replayFrom(target, first, *area) : next_.replayFrom(target, first);
    });
  } else if (repaint.whole) {
    next_.replay(target);
  } else {
    next_.replay(target, repaint.area);
  }
  std::swap(next_, shown_);
  // The pairing with the layer's frame is kept for the frame now shown.
  std::swap(shownInStill_.pairs, match_);
  shownInStill_.serial = nextInStill_;
  trusted_ = true;
  ++(repaint.whole ? whole_ : partial_);
  last_ = repaint;
}

}  // namespace trigon::present
