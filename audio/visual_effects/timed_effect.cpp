// Restarting and advancing an effect's clock.
#include "audio/visual_effects/timed_effect.h"

namespace trigon {

void TimedEffect::onEnable() {
  time_ = 0;
  fx::EffectRandom random(fx::mixSeed(seed, uint64_t(plays_)));
  ++plays_;
  restart(random);
}

void TimedEffect::update() {
  // Past its end the effect stops counting: its (empty) picture no longer changes, so the host
  // can stop redrawing.
  if (time_ < duration) {
    FrameClock clock = use<FrameClock>();
    time_ += clock.deltaTime();
    clock.requestFrame();
  }
}

}  // namespace trigon
