// Runs the game in a desktop window through the window host module, loaded on demand.
#pragma once
#include "app/options.h"

namespace trigon::app {
// The exit status of the window run, or 1 when the window host cannot be loaded.
int runWindowModule(const Options& options);
}  // namespace trigon::app
