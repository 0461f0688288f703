// The game's effect sounds, one row each: the value the game plays it by, its name in the clip
// bank (and in recordings), and the recipe that synthesizes it. A new sound is a value of
// Sounds and a row here; the bank, the sound player and the tests read everything else from it.
#pragma once
#include <cstddef>
#include <iterator>
#include <string_view>

#include "audio/sounds/effect_clips.h"

namespace trigon {

enum class Sounds : int {
  click = 0,
  scrub = 1,
  fireworks = 2,
  blockPlace = 3,
  blockWrong = 4,
  blockexplode = 5,
  electric = 6,
  Glassbreak = 7,
};

struct SoundRow {
  Sounds id;
  std::string_view name;
  sound::Clip (*recipe)();
};

inline constexpr SoundRow kSoundTable[] = {
    {Sounds::click, "click", sound::makeClick},
    {Sounds::scrub, "scrub", sound::makeScrub},
    {Sounds::fireworks, "fireworks", sound::makeFireworks},
    {Sounds::blockPlace, "blockPlace", sound::makeBlockPlace},
    {Sounds::blockWrong, "blockWrong", sound::makeBlockWrong},
    {Sounds::blockexplode, "blockexplode", sound::makeBlockExplode},
    {Sounds::electric, "electric", sound::makeElectric},
    {Sounds::Glassbreak, "Glassbreak", sound::makeGlassBreak},
};

// Each row stands at its value's position, so the player finds a sound by its value.
constexpr bool soundRowsInValueOrder() {
  for (std::size_t i = 0; i < std::size(kSoundTable); ++i)
    if (std::size_t(kSoundTable[i].id) != i) return false;
  return true;
}
static_assert(soundRowsInValueOrder(), "kSoundTable must list the sounds in the order of Sounds");

}  // namespace trigon
