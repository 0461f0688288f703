// The tween facility: timed interpolations with easing and ping-pong loops. It knows nothing of
// scenes: a tween drives a callback, which reports when its target is gone.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace trigon::tween {

enum class Ease { Linear, InBack };

// Eased progress for t in [0, 1]; ease-in-back undershoots below 0 before rising to 1.
float ease(Ease e, float t);

inline constexpr int kForever = -1;

// What one tween does: how long, how eased, how often back and forth, and to what.
struct Motion {
  float duration = 1;
  Ease ease = Ease::Linear;
  // 0: one leg out. n > 0: out and back n times. kForever: ping-pong without end.
  int pingPong = 0;
  // Receives the eased progress; returns false when the target is gone (the tween then ends
  // silently, without its completion action).
  std::function<bool(float)> apply;
  std::function<void()> onComplete;
  // Whether what it moves can be seen now; a tween of something hidden keeps counting but
  // asks for no frames. Empty: always seen.
  std::function<bool()> seen;
  // Motion no one caused (a control's pulse, a glow): it is drawn at a rate the eye needs, not
  // at the display's, while a tween a player's move started keeps the full rate.
  bool ambient = false;
};

using TweenId = uint64_t;

class Runner {
 public:
  TweenId add(Motion motion);
  // Changes a tween that has not finished yet (the chained setters of the scene helpers).
  Motion* find(TweenId id);
  void cancel(TweenId id);
  // Advances every tween by dt seconds; completion actions run after all tweens moved.
  void advance(float dt);
  int activeCount() const { return int(tweens_.size()); }
  // A running tween moves something that can be seen.
  bool anySeen() const;
  // ... and one of them is not ambient: the display's full rate is wanted.
  bool anySeenAtFullRate() const;
  // Seconds until the first unseen tween ends (its completion is due then); infinity when none
  // will end (no tween, or only ping-pongs without end).
  double nextEnd() const;
  void clear() { tweens_.clear(); }

 private:
  struct Active {
    TweenId id;
    Motion motion;
    float elapsed = 0;
    bool dead = false;
  };
  std::vector<Active> tweens_;
  TweenId next_ = 1;
};

}  // namespace trigon::tween
