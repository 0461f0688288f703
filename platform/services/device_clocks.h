// The device's own clocks, for what a host does not lend: a steady clock in seconds and the
// wall clock. In the browser they are the page's (performance.now, Date.now); the standard
// clocks would bring their error reporting, and printf with it, into the wasm.
#pragma once
#include "platform/services/culture_formats.h"

namespace trigon {

// Seconds from some fixed moment; never goes back.
double steadySeconds();
WallTime wallClockNow();

}  // namespace trigon
