// Runs the game in a desktop window.
#pragma once
#include "app/options.h"

namespace trigon::app {
int runWindow(const Options& options);
}
