// The common clock of the celebration effects: each plays once for a fixed time from the moment
// its object is switched on, then draws nothing until it is switched on again.
#pragma once
#include <cstdint>

#include "audio/visual_effects/effect_random.h"
#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class TimedEffect : public With<ComponentKind<TimedEffect, Drawable>, FrameClock> {
 public:
  float duration = 1.0f;  // seconds
  uint64_t seed = 1;

  float elapsed() const { return time_; }
  bool playing() const { return time_ < duration; }
  // How many times the effect has been started; each start draws a fresh (but repeatable) set
  // of particles, so two celebrations in a row do not look identical.
  int plays() const { return plays_; }

  void onEnable() override;
  void update() override;

 protected:
  // Lays out the particles for a new play.
  virtual void restart(fx::EffectRandom& random) = 0;

 private:
  float time_ = 0;
  int plays_ = 0;
};

}  // namespace trigon
