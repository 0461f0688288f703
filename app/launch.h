// The start of a run, the same on every host: the game set up and started as the command line
// asks, and the gestures of a --replay file under way.
#pragma once
#include <utility>

#include "app/game_options.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_script.h"
#include "scenes/game_setup.h"

namespace trigon::app {

// Returns the game time by which the replay has run its course (a second after its last
// gesture); 0 without one.
inline double launchGame(Engine& engine, const Options& options, PointerScript replay) {
  const GameSetup setup = gameSetupFor(options);
  setupGame(engine, setup);
  startGame(engine, setup);
  if (options.replayFile.empty()) return 0;
  const double end = replay.lastTime + 1.0;
  playPointerScript(engine, std::move(replay));
  return end;
}

}  // namespace trigon::app
