// Tween stepping: legs, ping-pong and completion.
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trigon::tween {

// In-back is the cubic t²((s+1)t − s): at t = 0.5 it gives about −0.088, and it returns to exactly
// 0 and 1 at the two ends.
float ease(Ease e, float t) {
  switch (e) {
    case Ease::InBack: {
      constexpr float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::Linear:
    default:
      return t;
  }
}

TweenId Runner::add(Motion motion) {
  TweenId id = next_++;
  tweens_.push_back({id, std::move(motion)});
  return id;
}

Motion* Runner::find(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id && !t.dead) return &t.motion;
  return nullptr;
}

// Only marks the entry; the next advance() erases it, so activeCount() still includes it until
// then.
void Runner::cancel(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id) t.dead = true;
}

namespace {
// Two out-and-back trips make 4 legs. kForever would give −2, so callers must test for it before
// trusting the result.
int legsOf(const Motion& m) {
  return m.pingPong == 0 ? 1 : m.pingPong * 2;
}
}  // namespace

bool Runner::anySeen() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const Active& a) {
    return !a.dead && (!a.motion.seen || a.motion.seen());
  });
}

bool Runner::anySeenAtFullRate() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const Active& a) {
    return !a.dead && !a.motion.ambient && (!a.motion.seen || a.motion.seen());
  });
}

// Counts each live tween with an end, seen or not. With duration 2, one ping-pong and 1.5 seconds
// elapsed, 2.5 seconds remain.
double Runner::nextEnd() const {
  double next = std::numeric_limits<double>::infinity();
  for (const Active& a : tweens_) {
    if (a.dead || a.motion.pingPong == kForever) continue;
    const double end = double(std::max(a.motion.duration, 1e-6f)) * legsOf(a.motion);
    next = std::min(next, std::max(0.0, end - double(a.elapsed)));
  }
  return next;
}

void Runner::advance(float dt) {
  std::vector<std::function<void()>> completions;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Active& a = tweens_[i];
    if (a.dead) continue;
    a.elapsed += dt;
    // The floor keeps a zero duration from dividing by zero below.
    const float d = std::max(a.motion.duration, 1e-6f);
    const int legs = legsOf(a.motion);
    bool finished = a.motion.pingPong != kForever && a.elapsed >= d * float(legs) - 1e-6f;
    float progress;
    if (finished) {
      progress = a.motion.pingPong == 0 ? 1.0f : 0.0f;  // a ping-pong ends where it began
    } else {
      // Odd legs run backwards: with duration 1 and 1.25 elapsed, leg is 1 and legT 0.25, so
      // progress is 0.75.
      const int leg = int(a.elapsed / d);
      const float legT = std::clamp(a.elapsed / d - float(leg), 0.0f, 1.0f);
      const bool back = a.motion.pingPong != 0 && (leg % 2 == 1);
      progress = back ? 1.0f - legT : legT;
    }
    const bool alive = !a.motion.apply || a.motion.apply(ease(a.motion.ease, progress));
    if (!alive) {
      a.dead = true;
      continue;
    }
    if (finished) {
      a.dead = true;
      // Held back until the loop and the erase are over, so a completion may add or cancel tweens
      // without disturbing the iteration.
      if (a.motion.onComplete) completions.push_back(std::move(a.motion.onComplete));
    }
  }
  std::erase_if(tweens_, [](const Active& a) { return a.dead; });
  for (auto& c : completions) c();
}

}  // namespace trigon::tween
