// The game's sound bank: the background tune and the eight effects, each made when first asked
// for (the tune is made as it plays, so asking for it costs nothing).
#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "platform/sound/clip_bank.h"

namespace trigon {

inline constexpr std::string_view kMusicClipName = "music";
// The effects in the order of the game's sound table.
inline constexpr std::array<std::string_view, 8> kEffectClipNames = {
    "click",      "scrub",        "fireworks", "blockPlace",
    "blockWrong", "blockexplode", "electric",  "Glassbreak"};

// A bank of the tune and the effects, none made yet. The sound player owns the game's one.
std::shared_ptr<sound::ClipBank> makeGameClipBank();

}  // namespace trigon
