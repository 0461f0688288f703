// The store as the autoplayer sees it: every call goes to the real store, and what this copy's
// own changes did is noted, so that its checks hold when other copies share the data folder.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/store/preference_store.h"

namespace trigon::app {

class OwnChanges final : public PreferenceStore {
 public:
  explicit OwnChanges(PreferenceStore& store) : store_(store) {}
  int getInt(std::string_view key) const override { return store_.getInt(key); }
  void setInt(std::string_view key, int value) override {
    store_.setInt(key, value);
    lastSet_.insert_or_assign(std::string(key), value);
  }
  BatchResult apply(const PreferenceBatch& batch) override {
    BatchResult result = store_.apply(batch);
    for (size_t i = 0; i < batch.size() && i < result.outcomes.size(); ++i) {
      const ChangeOutcome& o = result.outcomes[i];
      if (!o.applied) continue;
      if (batch[i].kind == ChangeKind::Add) added_[batch[i].key] += o.after - o.before;
      if (batch[i].kind == ChangeKind::Spend) ++spent_[batch[i].key];
      if (batch[i].kind == ChangeKind::Set) lastSet_.insert_or_assign(batch[i].key, o.after);
      if (batch[i].kind == ChangeKind::Raise && o.after > o.before)
        raisedFrom_[batch[i].key] = o.before;
    }
    return result;
  }
  bool saving() const override { return store_.saving(); }
  void retrySaving() override { store_.retrySaving(); }

  // What this copy added to `key` since the last forget.
  long long added(const std::string& key) const {
    auto it = added_.find(key);
    return it == added_.end() ? 0 : it->second;
  }
  // Whether this copy raised `key` since the last forget, and from what.
  std::optional<int> raisedFrom(const std::string& key) const {
    auto it = raisedFrom_.find(key);
    return it == raisedFrom_.end() ? std::nullopt : std::optional<int>(it->second);
  }
  // How many of this copy's spends of `key` took a point since the last forget.
  int spent(const std::string& key) const {
    auto it = spent_.find(key);
    return it == spent_.end() ? 0 : it->second;
  }
  // The value this copy last set `key` to since the last forget.
  std::optional<int> lastSet(const std::string& key) const {
    auto it = lastSet_.find(key);
    return it == lastSet_.end() ? std::nullopt : std::optional<int>(it->second);
  }
  void forget() {
    added_.clear();
    raisedFrom_.clear();
    spent_.clear();
    lastSet_.clear();
  }

 private:
  PreferenceStore& store_;
  std::map<std::string, long long> added_;
  std::map<std::string, int> raisedFrom_;
  std::map<std::string, int> spent_;
  std::map<std::string, int> lastSet_;
};

}  // namespace trigon::app
