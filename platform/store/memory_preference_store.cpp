// The in-memory preference store, and the read-then-write changes a store may keep.
#include "platform/store/preference_store.h"

namespace trigon {

// Read, then write: right for a store that only this copy of the game uses, and that nothing
// can stop between two writes.
BatchResult PreferenceStore::apply(const PreferenceBatch& batch) {
  BatchResult result = resolveBatch(batch, [&](std::string_view key) { return getInt(key); });
  for (const auto& [key, value] : result.written) setInt(key, value);
  return result;
}

int PreferenceStore::raiseInt(std::string_view key, int value) {
  return apply({raiseChange(std::string(key), value)}).outcomes.front().after;
}

int PreferenceStore::addInt(std::string_view key, int amount) {
  return apply({addChange(std::string(key), amount)}).outcomes.front().after;
}

bool PreferenceStore::spendInt(std::string_view key, int amount) {
  return apply({{std::string(key), ChangeKind::Spend, amount}}).outcomes.front().applied;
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
