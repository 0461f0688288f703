// The rule every preference store applies a batch of changes by.
#include "platform/store/preference_change.h"

#include <algorithm>

#include "platform/math/saturating_add.h"

namespace trigon {

// Works out a batch in memory and stores nothing itself; the caller saves `written`. One pass
// looks for stale expected values, then a second applies the changes in order to a view filled
// through `read`. On a key holding 2, Raise 5 then Add 3 gives outcomes 5 and 8, and only 8 is
// written.
BatchResult resolveBatch(const PreferenceBatch& batch,
                         const std::function<int(std::string_view)>& read) {
  PreferenceValues view;  // every key read or changed so far
  auto value = [&](std::string_view key) -> int& {
    auto it = view.find(key);
    // Map entries stay put when others are inserted, so `held` below remains valid while
    // `onlyBelowKey` is looked up.
    if (it == view.end()) it = view.emplace(std::string(key), read(key)).first;
    return it->second;
  };
  // The sets of a change made long ago stand back together when any key they set moved on.
  bool staleSets = false;
  // This pass ends before anything is applied; otherwise an earlier change in the batch could make
  // a later expected value look stale.
  for (const PreferenceChange& c : batch)
    if (c.expected && value(c.key) != *c.expected) staleSets = true;

  BatchResult result;
  result.outcomes.reserve(batch.size());
  for (const PreferenceChange& c : batch) {
    int& held = value(c.key);
    ChangeOutcome outcome{false, held, held};
    // Staleness holds back only changes that carry an expected value; the others still go ahead.
    const bool allowed = !(c.expected && staleSets) &&
                         (c.onlyBelowKey.empty() || value(c.onlyBelowKey) < c.onlyBelow);
    if (allowed) {
      switch (c.kind) {
        case ChangeKind::Set:
          outcome.after = c.value;
          outcome.applied = true;
          break;
        case ChangeKind::Raise:
          outcome.after = std::max(held, c.value);
          outcome.applied = true;
          break;
        case ChangeKind::Add:
          outcome.after = saturatingAdd(held, c.value);
          outcome.applied = true;
          break;
        case ChangeKind::Spend:
          // Holding 5, a spend of 5 leaves 0 and a spend of 6 is refused; a negative amount is
          // refused because it would add.
          outcome.applied = c.value >= 0 && held >= c.value;
          if (outcome.applied) outcome.after = held - c.value;
          break;
      }
    }
    if (outcome.applied) {
      held = outcome.after;
      result.written.insert_or_assign(c.key, outcome.after);
    }
    result.outcomes.push_back(outcome);
  }
  return result;
}

PreferenceChange setChange(std::string key, int value) {
  return {std::move(key), ChangeKind::Set, value};
}

PreferenceChange raiseChange(std::string key, int value) {
  return {std::move(key), ChangeKind::Raise, value};
}

PreferenceChange addChange(std::string key, int amount) {
  return {std::move(key), ChangeKind::Add, amount};
}

}  // namespace trigon
