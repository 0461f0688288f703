// The shortest text of a number from the browser's own number printing and reading: both are
// correctly rounded, as printf's %.*e and strtod are, so the digits found are the ones the C
// library's loop would find, without carrying that library in the wasm.
#include <emscripten.h>

#include "platform/math/shortest_number.h"

namespace {

EM_JS(void, js_shortest_exponential, (double value, char* out, int size), {
  let text = value.toExponential(16);
  for (let digits = 1; digits < 17; ++digits) {
    const tried = value.toExponential(digits - 1);
    if (Number(tried) == value) {
      text = tried;
      break;
    }
  }
  stringToUTF8(text, out, size);
});

}  // namespace

namespace trigon {

void shortestExponential(double value, char* out, int size) {
  js_shortest_exponential(value, out, size);
}

}  // namespace trigon
