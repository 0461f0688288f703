// The colours the celebration effects draw with: the tile colours plus white and gold.
#pragma once
#include <algorithm>

#include "audio/visual_effects/effect_random.h"
#include "level/puzzle/palette.h"
#include "platform/math/vec.h"

namespace trigon::fx {

inline constexpr unsigned kGold = 0xFFD23F;
inline constexpr unsigned kSparkWhite = 0xFFFFFF;

// Mostly tile colours, with some white and gold so the mix reads as a celebration.
inline Color festiveColour(EffectRandom& random) {
  const int pick = random.below(11);
  if (pick < 8) return Color::rgb(puzzle::kTilePalette[size_t(pick)]);
  return Color::rgb(pick == 8 ? kSparkWhite : kGold);
}

inline Color shade(Color c, float factor) {
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegrees = kPi / 180.0f;

}  // namespace trigon::fx
