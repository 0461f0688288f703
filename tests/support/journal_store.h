// A store in memory that keeps every state it passed through: the states a process killed at any
// moment could leave behind. Each write and each batch is one step, as a durable store makes it.
#pragma once
#include <vector>

#include "platform/store/preference_store.h"

namespace trigon::testing {

class JournalStore final : public PreferenceStore {
 public:
  int getInt(std::string_view key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  void setInt(std::string_view key, int value) override {
    values_.insert_or_assign(std::string(key), value);
    states_.push_back(values_);
  }
  BatchResult apply(const PreferenceBatch& batch) override {
    BatchResult result = resolveBatch(batch, [&](std::string_view key) { return getInt(key); });
    for (const auto& [key, value] : result.written) values_.insert_or_assign(key, value);
    states_.push_back(values_);
    return result;
  }
  // Every state since the last forget, oldest first.
  const std::vector<PreferenceValues>& states() const { return states_; }
  void forget() { states_.clear(); }

 private:
  PreferenceValues values_;
  std::vector<PreferenceValues> states_;
};

// A store holding one of those states, to read it back as the next start would.
inline MemoryPreferenceStore storeHolding(const PreferenceValues& values) {
  MemoryPreferenceStore store;
  for (const auto& [key, value] : values) store.setInt(key, value);
  return store;
}

}  // namespace trigon::testing
