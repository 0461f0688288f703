// The device's clocks: the page's in the browser, the standard ones elsewhere.
#include "platform/services/device_clocks.h"

#include <chrono>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#endif

namespace trigon {

#if defined(__EMSCRIPTEN__)
double steadySeconds() {
  return emscripten_get_now() / 1000.0;
}
WallTime wallClockNow() {
  const std::chrono::duration<double, std::milli> sinceEpoch(emscripten_date_now());
  return WallTime(std::chrono::duration_cast<WallTime::duration>(sinceEpoch));
}
#else
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
WallTime wallClockNow() {
  return std::chrono::system_clock::now();
}
#endif

}  // namespace trigon
