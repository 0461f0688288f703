// Level codes on the game's side: a level read from a code becomes an extra level to play, and
// any level of the tables (or the daily puzzle) can be written as one.
//
// The browser build opens the code after "#" in the page's address: give the address (or just
// its fragment) to levelFromCode and put the level in GameSetup::openLevel before startGame, or
// hand it to GameManager::PlayExtraLevel (after UIManager::ShowGame) while the game runs.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/extra_level.h"

namespace trigon {

// None, with the one sentence that says why in `error`, for a code that is not a level or
// whose level cannot be won (checked by a bounded search, a few hundredths of a second at most).
std::optional<ExtraLevel> levelFromCode(std::string_view text, std::string* error);

// The code of a level of the game's tables; none (with the reason in `why`) when the level is
// one a code cannot hold.
std::optional<std::string> codeOfLevel(const LevelLayout& layout, const TilesPerLevel& record,
                                       std::string* why = nullptr);

}  // namespace trigon
