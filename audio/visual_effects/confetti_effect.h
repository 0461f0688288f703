// Confetti over the whole screen: two bursts from the bottom corners, a rain of spinning,
// fluttering pieces in the tile colours, and a few firework bursts in the upper half.
#pragma once
#include <cstdint>
#include <vector>

#include "audio/visual_effects/timed_effect.h"

namespace trigon {

class ConfettiEffect : public ComponentOf<ConfettiEffect, TimedEffect> {
 public:
  TRIGON_COMPONENT(ConfettiEffect)
  ConfettiEffect();

  int rainPieces = 150;
  int burstPieces = 60;  // per corner
  int fireworks = 3;

  void draw(DrawContext& ctx) override;

 protected:
  void restart(fx::EffectRandom& random) override;

 private:
  // Positions follow closed forms of time (falling with air drag towards a terminal speed), so
  // a piece looks the same at a given moment whatever the frame rate.
  struct Piece {
    float u;     // across the visible width, 0 = left edge
    Vec2 start;  // from that point on the top (rain) or bottom (bursts) edge
    bool fromTop;
    Vec2 velocity;   // at launch
    float drag;      // 1/s
    float terminal;  // falling speed the drag settles at
    float swayAmp, swayHz, swayPhase;
    float spin, angle;  // degrees per second, degrees at launch
    float flipHz, flipPhase;
    Vec2 size;
    int shape;  // 0 ribbon, 1 triangle, 2 square
    Color color;
  };
  struct Burst {
    float at;    // seconds after the start
    float u, v;  // place in the visible area, 0..1 from the lower left
    int sparks;
    float speed;
    Color color, accent;
    float turn;     // angle of the first spark
    uint64_t seed;  // of the sparks' own speeds
  };
  std::vector<Piece> pieces_;
  std::vector<Burst> bursts_;
};

}  // namespace trigon
