// Plays levels through the pointer exactly as a player would: presses, drags and releases at
// screen positions aimed the way a person aims, with no shortcut into the game's internals to
// move tiles or to finish a level. The tables the game loaded are read to find the solution.
#pragma once
#include <ostream>

#include "app/options.h"

namespace trigon {
class HeadlessHost;

// One line per level, then "autoplay: N passed, M failed". Returns 0 when every level passed.
// With `gestures`, every pointer event is written there (see --gestures). With more than one
// pass, each pass ends with "pass K of N: P passed, F failed, resident X MB".
int runAutoplay(HeadlessHost& host, int firstLevel, int lastLevel, std::ostream& out,
                std::ostream* gestures = nullptr, int passes = 1);
// The level the game opened on (the daily puzzle, a level from a code) played to its end:
// one line for it, then "autoplay: N passed, M failed". Returns 0 when it passed.
int runAutoplayOpened(HeadlessHost& host, std::ostream& out, std::ostream* gestures = nullptr);
// Menu, stage, level 1 to its end, next level, home, stage; then "roundtrip: passed" or
// "roundtrip: FAILED: why". Returns 0 when it passed.
int runRoundTrip(HeadlessHost& host, std::ostream& out, std::ostream* gestures = nullptr);
// The run the options ask for (--route or --autoplay), writing --gestures when given.
int runScripted(HeadlessHost& host, const app::Options& options, std::ostream& out);
}  // namespace trigon
