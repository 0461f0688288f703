// localStorage through a few small page functions.
#include "platform/hosts/browser/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/log/log.h"

namespace trigon {
namespace {

constexpr const char* kPrefix = "trigon.";

// clang-format off
// The value as a new C string (freed by the caller), or null when there is none or storage is
// refused (a private window, a blocked site).
EM_JS(char*, js_storage_get, (const char* key), {
  let v = null;
  try { v = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { v = null; }
  if (v === null) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

// 1 when stored; 0 when the storage is full or refused.
EM_JS(int, js_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

// Every key under the prefix as "key=value" lines.
EM_JS(char*, js_storage_all, (const char* prefix), {
  const pre = UTF8ToString(prefix);
  let out = "";
  try {
    const s = window.localStorage;
    for (let i = 0; i < s.length; i++) {
      const k = s.key(i);
      if (k.startsWith(pre)) out += k.substring(pre.length) + "=" + s.getItem(k) + "\n";
    }
  } catch (e) {}
  const n = lengthBytesUTF8(out) + 1;
  const p = _malloc(n);
  stringToUTF8(out, p, n);
  return p;
});
// clang-format on

std::string take(char* text) {
  if (!text) return {};
  std::string s(text);
  std::free(text);
  return s;
}

}  // namespace

LocalStoragePreferenceStore::LocalStoragePreferenceStore() {
  const std::string all = take(js_storage_all(kPrefix));
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find('\n', start);
    const std::string line = all.substr(start, end - start);
    start = end == std::string::npos ? all.size() : end + 1;
    const size_t eq = line.find('=');
    if (eq == std::string::npos || line.compare(0, 5, "file.") == 0) continue;
    char* rest = nullptr;
    const long v = std::strtol(line.c_str() + eq + 1, &rest, 10);
    if (rest == line.c_str() + eq + 1 || *rest != '\0') {
      log::error("preferences: the saved value of " + line.substr(0, eq) +
                 " is not a number; it reads as 0");
      continue;
    }
    values_[line.substr(0, eq)] = int(v);
  }
}

// Another tab of the game may have saved since this one started: while the storage works, a
// value is read where it is kept, so raising or adding to it never rolls that tab's work back.
int LocalStoragePreferenceStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  const int held = it == values_.end() ? 0 : it->second;
  if (reportedFailure_) return held;
  const std::string item = kPrefix + std::string(key);
  const std::string text = take(js_storage_get(item.c_str()));
  if (text.empty()) return held;
  char* rest = nullptr;
  const long v = std::strtol(text.c_str(), &rest, 10);
  return *rest == '\0' ? int(v) : held;
}

void LocalStoragePreferenceStore::setInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  const std::string item = kPrefix + std::string(key);
  if (!js_storage_set(item.c_str(), std::to_string(value).c_str()) && !reportedFailure_) {
    reportedFailure_ = true;
    log::error("preferences: the browser refused to save " + std::string(key) +
               " (storage full or blocked); progress is kept for this visit only");
  }
}

bool LocalStorageAppendFiles::append(std::string_view name, std::string_view text,
                                     std::string& error) {
  const std::string item = kPrefix + std::string("file.") + std::string(name);
  std::string content = take(js_storage_get(item.c_str()));
  appendKeepingNewest(content, text, limit_);
  if (!js_storage_set(item.c_str(), content.c_str())) {
    error = "localStorage " + item + ": storage full or blocked";
    return false;
  }
  return true;
}

std::optional<size_t> LocalStorageAppendFiles::compact(
    std::string_view name, size_t limit,
    const std::function<std::string(std::string_view)>& rewrite) {
  // One page runs on one thread: no append can come between the read and the write.
  const std::string item = kPrefix + std::string("file.") + std::string(name);
  const std::string content = take(js_storage_get(item.c_str()));
  if (content.size() <= limit) return content.size();
  const std::string smaller = rewrite(content);
  if (!js_storage_set(item.c_str(), smaller.c_str())) return std::nullopt;
  return smaller.size();
}

}  // namespace trigon
