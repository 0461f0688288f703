// The game's store page, set when the game is built; empty when there is none to rate on.
#pragma once

namespace trigon {

extern const char* const kStorePage;

}  // namespace trigon
