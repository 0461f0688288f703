// The electric flash over the full board: jagged bolts that crackle (a new set every few
// hundredths of a second) and a white-blue flash that pulses and fades, about a second.
#pragma once
#include <cstdint>
#include <vector>

#include "audio/visual_effects/timed_effect.h"

namespace trigon {

class ElectricEffect : public ComponentOf<ElectricEffect, TimedEffect> {
 public:
  TRIGON_COMPONENT(ElectricEffect)
  ElectricEffect();

  // The board's area in world units (the board fills about this much at most).
  Vec2 boardCenter{0.0f, 1.75f};
  Vec2 boardSize{5.4f, 3.5f};
  // Seconds that one set of bolts stays before the next one replaces it.
  float crackle = 0.05f;

  void draw(DrawContext& ctx) override;

 protected:
  void restart(fx::EffectRandom& random) override;

 private:
  // Flash strength at time t: sharp pulses on top of a glow that fades out.
  float flashLevel(float t) const;
  void drawBolt(DrawContext& ctx, const std::vector<Vec2>& path, float width, float alpha);

  uint64_t playSeed_ = 0;
};

}  // namespace trigon
