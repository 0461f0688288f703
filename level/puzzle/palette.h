// The eight tile colours, told apart under the common colour-vision deficiencies.
#pragma once

#include <array>
#include <cstdint>

namespace trigon::puzzle {

// Colour index k (1..8) is entry k - 1, as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 8> kTilePalette = {
    0xE69F00,  // orange
    0x56B4E9,  // sky blue
    0x009E73,  // green
    0xF0E442,  // yellow
    0x0072B2,  // blue
    0xD55E00,  // vermillion
    0xCC79A7,  // pink
    0x8E6CCF,  // violet
};

inline constexpr std::uint32_t tileColour(int colourIndex) {
  return colourIndex >= 1 && colourIndex <= 8 ? kTilePalette[colourIndex - 1] : 0x808080;
}

}  // namespace trigon::puzzle
