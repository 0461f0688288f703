// The game backgrounds' colours, in the order the background selector shows them.
#include "artwork/background_swatches.h"

#include <iterator>

namespace trigon {
namespace {

// Twilight, lagoon, sunset, forest, plum.
constexpr Swatch kGameBackgrounds[] = {
    {Color::rgb(0x2b3a8c), Color::rgb(0x141a3f), Color::rgb(0xaab8ff)},
    {Color::rgb(0x0f7c8c), Color::rgb(0x0b2f45), Color::rgb(0x9ff2e8)},
    {Color::rgb(0xd0566e), Color::rgb(0x3b1d4f), Color::rgb(0xffd0a0)},
    {Color::rgb(0x2f7d4a), Color::rgb(0x102a22), Color::rgb(0xcff5b5)},
    {Color::rgb(0x6a3d9a), Color::rgb(0x22143d), Color::rgb(0xf0c8ff)},
};

}  // namespace

int gameBackgroundCount() {
  return int(std::size(kGameBackgrounds));
}
Swatch gameBackgroundSwatch(int i) {
  return i >= 0 && i < gameBackgroundCount() ? kGameBackgrounds[i] : kGameBackgrounds[0];
}

}  // namespace trigon
