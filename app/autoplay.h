// Plays levels through the pointer exactly as a player would: presses, drags and releases at
// screen positions aimed the way a person aims, with no shortcut into the game's internals to
// move tiles or to finish a level. The tables the game loaded are read to find the solution.
#pragma once
#include <ostream>

namespace trigon {
class HeadlessHost;

// One line per level, then "autoplay: N passed, M failed". Returns 0 when every level passed.
int runAutoplay(HeadlessHost& host, int firstLevel, int lastLevel, std::ostream& out);
}  // namespace trigon
