// Intl.DateTimeFormat with the browser's own language; every kind of space written as a plain
// one, so analytics keys compare as text whatever the browser's CLDR version.
#include "platform/hosts/browser/intl_culture.h"

#include <emscripten.h>

#include <cstdlib>

namespace trigon {
namespace {

// clang-format off
EM_JS(char*, js_format_time, (double ms, int withDate), {
  let text = "";
  try {
    const d = new Date(ms);
    const time = new Intl.DateTimeFormat(undefined, withDate
      ? {hour: "numeric", minute: "2-digit", second: "2-digit"}
      : {hour: "numeric", minute: "2-digit"}).format(d);
    text = withDate
      ? new Intl.DateTimeFormat(undefined, {year: "numeric", month: "numeric", day: "numeric"}).format(d) + " " + time
      : time;
  } catch (e) {
    text = new Date(ms).toISOString().substring(0, withDate ? 19 : 16).replace("T", " ");
  }
  text = text.split(String.fromCharCode(0x202f)).join(" ").split(String.fromCharCode(0xa0)).join(" ");
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});
// clang-format on

std::string format(WallTime t, bool withDate) {
  const double ms =
      double(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
  char* text = js_format_time(ms, withDate ? 1 : 0);
  std::string s(text);
  std::free(text);
  return s;
}

}  // namespace

std::string IntlCultureFormats::shortTime(WallTime t) const {
  return format(t, false);
}
std::string IntlCultureFormats::generalDateTime(WallTime t) const {
  return format(t, true);
}

}  // namespace trigon
