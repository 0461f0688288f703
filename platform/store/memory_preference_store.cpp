// The in-memory preference store.
#include "platform/store/preference_store.h"

namespace trigon {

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
