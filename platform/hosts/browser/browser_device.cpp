// The page's clock and date.
#include "platform/hosts/browser/browser_device.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>

namespace trigon {
namespace {

// clang-format off
// Today in the device's own time zone, as YYYYMMDD.
EM_JS(int, js_local_date, (), {
  const d = new Date();
  return d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate();
});
// clang-format on

}  // namespace

WallTime BrowserDevice::now() const {
  return WallTime(std::chrono::milliseconds(static_cast<long long>(emscripten_date_now())));
}

CalendarDate BrowserDevice::today() const {
  const int ymd = js_local_date();
  return CalendarDate{ymd / 10000, ymd / 100 % 100, ymd % 100};
}

}  // namespace trigon
