// Runs the game on the headless host: a fixed number of frames, screenshots, the recorded
// sound, autoplay and the hint template writer.
#pragma once
#include "app/options.h"

namespace trigon::app {
int runHeadless(const Options& options);
}
