// The tile colours, told apart under the common colour-vision deficiencies: they are
// spread over lightness as well as hue, because without red or green cones (or blue ones)
// hue alone collapses onto one axis.
#pragma once

#include <cstdint>
#include <iterator>

namespace trigon::puzzle {

// Colour index k (1..count) is entry k - 1, as 0xRRGGBB. A new colour is one more entry here.
inline constexpr std::uint32_t kTilePalette[] = {
    0x999600,  // mustard
    0x94DAFF,  // sky blue
    0x097F65,  // green
    0xFFF151,  // yellow
    0x5B49AB,  // indigo
    0xA51F11,  // red
    0xFFA6AD,  // pink
    0x9D74FF,  // violet
};

// How many tile colours there are: colour indices run from 1 to this.
inline constexpr int kColourCount = int(std::size(kTilePalette));

inline constexpr std::uint32_t tileColour(int colourIndex) {
  return colourIndex >= 1 && colourIndex <= kColourCount ? kTilePalette[colourIndex - 1] : 0x808080;
}

}  // namespace trigon::puzzle
