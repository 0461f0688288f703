// The in-memory preference store, and the read-then-write changes a store may keep.
#include "platform/math/saturating_add.h"
#include "platform/store/preference_store.h"

namespace trigon {

// Read, then write: right for a store that only this copy of the game uses.
int PreferenceStore::raiseInt(std::string_view key, int value) {
  const int stored = getInt(key);
  if (stored >= value) return stored;
  setInt(key, value);
  return getInt(key);
}

int PreferenceStore::addInt(std::string_view key, int amount) {
  setInt(key, saturatingAdd(getInt(key), amount));
  return getInt(key);
}

int MemoryPreferenceStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

}  // namespace trigon
