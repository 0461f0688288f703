// localStorage through a few small page functions.
#include "platform/hosts/browser/local_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace trigon {
namespace {

constexpr const char* kPrefix = "trigon.";

// clang-format off
// The value as a new C string (freed by the caller), or null when there is none. `refused` is
// set when the storage could not be read at all (a private window, a blocked site).
EM_JS(char*, js_storage_get, (const char* key, int* refused), {
  let v = null;
  try { v = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { HEAP32[refused >> 2] = 1; }
  if (v === null) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

// Removes an item; nothing happens when storage is refused.
EM_JS(void, js_storage_remove, (const char* key), {
  try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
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

// Another tab of the game may have saved since this one last looked: a value is always read
// where it is kept, so raising or adding to it never rolls that tab's work back. Only a
// storage that cannot be read at all leaves the value last seen.
int LocalStoragePreferenceStore::stored(std::string_view key) const {
  const std::string item = kPrefix + std::string(key);
  int refused = 0;
  char* raw = js_storage_get(item.c_str(), &refused);
  if (refused) {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  const std::string text = take(raw);
  int value = 0;
  if (!text.empty()) {
    char* rest = nullptr;
    const long v = std::strtol(text.c_str(), &rest, 10);
    if (*rest == '\0') value = int(v);
  }
  values_.insert_or_assign(std::string(key), value);
  return value;
}

PreferenceValues LocalStoragePreferenceStore::pendingView() const {
  PreferenceValues view;
  auto read = [&](std::string_view key) {
    auto it = view.find(key);
    return it == view.end() ? stored(key) : it->second;
  };
  for (const PreferenceBatch& pending : unsaved_)
    for (auto& [key, value] : resolveBatch(pending, read).written)
      view.insert_or_assign(key, value);
  return view;
}

int LocalStoragePreferenceStore::getInt(std::string_view key) const {
  if (unsaved_.empty()) return stored(key);
  const PreferenceValues view = pendingView();
  auto it = view.find(key);
  return it == view.end() ? stored(key) : it->second;
}

void LocalStoragePreferenceStore::setInt(std::string_view key, int value) {
  apply({setChange(std::string(key), value)});
}

bool LocalStoragePreferenceStore::write(const PreferenceBatch& batch, BatchResult* result) {
  *result = resolveBatch(batch, [&](std::string_view key) { return stored(key); });
  // Written item by item; one refused puts back those written before it, so the batch is
  // stored whole or not at all.
  std::vector<std::pair<std::string, std::optional<std::string>>> before;
  for (const auto& [key, value] : result->written) {
    const std::string item = kPrefix + key;
    int refused = 0;
    char* raw = js_storage_get(item.c_str(), &refused);
    std::optional<std::string> old;
    if (raw) old = take(raw);
    const std::string text = std::to_string(value);
    if (old == text) continue;
    if (refused || !js_storage_set(item.c_str(), text.c_str())) {
      for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (!it->second || !js_storage_set(it->first.c_str(), it->second->c_str()))
          js_storage_remove(it->first.c_str());
      }
      return false;
    }
    before.emplace_back(item, std::move(old));
  }
  for (const auto& [key, value] : result->written) values_.insert_or_assign(key, value);
  return true;
}

bool LocalStoragePreferenceStore::writeUnsaved(BatchResult* last) {
  while (!unsaved_.empty()) {
    BatchResult result;
    if (!write(unsaved_.front(), &result)) return false;
    unsaved_.erase(unsaved_.begin());
    if (last) *last = std::move(result);
  }
  return true;
}

BatchResult LocalStoragePreferenceStore::apply(const PreferenceBatch& batch) {
  BatchResult result;
  const bool triedAtOnce = unsaved_.empty();
  if (triedAtOnce && write(batch, &result)) return result;
  // Kept for later: each set remembers what this tab saw, so that it never overwrites a value
  // another tab saves meanwhile.
  PreferenceBatch waiting = batch;
  const PreferenceValues seen = pendingView();
  for (PreferenceChange& c : waiting) {
    if (c.kind != ChangeKind::Set || c.expected) continue;
    auto it = seen.find(c.key);
    c.expected = it == seen.end() ? stored(c.key) : it->second;
  }
  {
    const PreferenceValues view = seen;
    result = resolveBatch(waiting, [&](std::string_view key) {
      auto it = view.find(key);
      return it == view.end() ? stored(key) : it->second;
    });
  }
  unsaved_.push_back(std::move(waiting));
  if (!triedAtOnce) {
    BatchResult last;
    if (writeUnsaved(&last)) {
      log::info("preferences: the browser saves again; the changes it had refused are saved");
      reportedFailure_ = false;
      return last;
    }
  }
  if (!reportedFailure_) {
    reportedFailure_ = true;
    log::error(
        "preferences: the browser refused to save (storage full or blocked); progress "
        "is kept for this visit and saved as soon as the browser takes it");
  }
  return result;
}

bool LocalStoragePreferenceStore::saving() const {
  return unsaved_.empty();
}

void LocalStoragePreferenceStore::retrySaving() {
  if (unsaved_.empty()) return;
  if (writeUnsaved(nullptr)) {
    log::info("preferences: the browser saves again; the changes it had refused are saved");
    reportedFailure_ = false;
  }
}

bool LocalStorageAppendFiles::append(std::string_view name, std::string_view text,
                                     std::string& error) {
  const std::string item = kPrefix + std::string("file.") + std::string(name);
  int refused = 0;
  std::string content = take(js_storage_get(item.c_str(), &refused));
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
  int refused = 0;
  const std::string content = take(js_storage_get(item.c_str(), &refused));
  if (content.size() <= limit) return content.size();
  const std::string smaller = rewrite(content);
  if (!js_storage_set(item.c_str(), smaller.c_str())) return std::nullopt;
  return smaller.size();
}

}  // namespace trigon
