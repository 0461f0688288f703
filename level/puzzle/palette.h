// The tile colours, told apart under the common colour-vision deficiencies: they are
// spread over lightness as well as hue, because without red or green cones (or blue ones)
// hue alone collapses onto one axis.
#pragma once

#include <array>
#include <cstddef>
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

// The least CIEDE2000 difference of two tile colours over normal vision and the simulated
// protanopia, deuteranopia and tritanopia (indices from 0); the readability check keeps the
// table in step with the palette.
inline constexpr std::array<std::array<float, kColourCount>, kColourCount> kLeastColourDifference =
    {{{0.0f, 38.1f, 22.1f, 22.9f, 32.5f, 21.1f, 21.1f, 21.0f},
      {38.1f, 0.0f, 29.6f, 33.7f, 40.5f, 56.7f, 20.8f, 21.1f},
      {22.1f, 29.6f, 0.0f, 39.7f, 20.8f, 21.0f, 21.2f, 26.8f},
      {22.9f, 33.7f, 39.7f, 0.0f, 50.1f, 43.6f, 21.0f, 31.5f},
      {32.5f, 40.5f, 20.8f, 50.1f, 0.0f, 40.1f, 43.0f, 21.0f},
      {21.1f, 56.7f, 21.0f, 43.6f, 40.1f, 0.0f, 36.9f, 42.5f},
      {21.1f, 20.8f, 21.2f, 21.0f, 43.0f, 36.9f, 0.0f, 30.7f},
      {21.0f, 21.1f, 26.8f, 31.5f, 21.0f, 42.5f, 30.7f, 0.0f}}};

// Tiles that touch on the solved board never get two colours closer than this, so that no
// two neighbours read as one warm (or one cool) hue: mustard beside yellow, indigo beside
// violet. Every pair of the palette is at least 20 apart; a dozen pairs are below this.
inline constexpr float kTouchingColourDifference = 25.0f;

inline constexpr float leastColourDifference(int colourA, int colourB) {
  return kLeastColourDifference[std::size_t(colourA - 1)][std::size_t(colourB - 1)];
}

inline constexpr std::uint32_t tileColour(int colourIndex) {
  return colourIndex >= 1 && colourIndex <= kColourCount ? kTilePalette[colourIndex - 1] : 0x808080;
}

}  // namespace trigon::puzzle
