// The game's sound bank: the background tune and the effects of the sound table, each made when
// first asked for (the tune is made as it plays, so asking for it costs nothing).
#pragma once
#include <memory>
#include <string_view>

#include "platform/sound/clip_bank.h"

namespace trigon {

inline constexpr std::string_view kMusicClipName = "music";

// A bank of the tune and the effects, none made yet. The sound player owns the game's one.
std::shared_ptr<sound::ClipBank> makeGameClipBank();

}  // namespace trigon
