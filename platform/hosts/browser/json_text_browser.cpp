// The game's own JSON pieces through the browser's JSON.stringify and JSON.parse, so that the
// wasm carries no JSON library (nor the C library's number parsing and printing it brings).
#include <emscripten.h>

#include <cstdlib>

#include "platform/services/json_text.h"

namespace {

// Each returns a text made with malloc (the caller frees it), or null for "nothing". The
// browser's UTF-8 decoding puts U+FFFD in place of bytes that are not valid UTF-8.
EM_JS(char*, js_json_quoted, (const char* text, int length), {
  const s = JSON.stringify(UTF8ToString(text, length));
  const n = lengthBytesUTF8(s) + 1;
  const p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});

// A number that is not finite comes back as "null".
EM_JS(char*, js_json_number, (double value), {
  const s = JSON.stringify(value);
  const n = lengthBytesUTF8(s) + 1;
  const p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});

EM_JS(char*, js_json_string_member, (const char* text, int length, const char* key, int size), {
  let value;
  try {
    value = JSON.parse(UTF8ToString(text, length));
  } catch (e) {
    return 0;
  }
  if (value == null || typeof value != "object" || Array.isArray(value)) return 0;
  const name = UTF8ToString(key, size);
  if (!Object.prototype.hasOwnProperty.call(value, name)) return 0;
  const member = value[name];
  if (typeof member != "string") return 0;
  const n = lengthBytesUTF8(member) + 1;
  const p = _malloc(n);
  stringToUTF8(member, p, n);
  return p;
});

std::string taken(char* text) {
  std::string out(text);
  std::free(text);
  return out;
}

}  // namespace

namespace trigon::json_text {

std::string quoted(std::string_view text) {
  return taken(js_json_quoted(text.data(), int(text.size())));
}

std::string number(double value) {
  return taken(js_json_number(value));
}

std::optional<std::string> stringMember(std::string_view text, std::string_view key) {
  char* member = js_json_string_member(text.data(), int(text.size()), key.data(), int(key.size()));
  if (!member) return std::nullopt;
  return taken(member);
}

}  // namespace trigon::json_text
