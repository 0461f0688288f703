// Changes of the preference store, and the one rule by which every store applies a batch of them.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trigon {

using PreferenceValues = std::map<std::string, int, std::less<>>;

// Set stores the value; Raise makes the value at least it; Add adds it, stopping at the int
// limits; Spend takes it away only where that leaves the value at 0 or more.
enum class ChangeKind { Set, Raise, Add, Spend };

struct PreferenceChange {
  std::string key;
  ChangeKind kind = ChangeKind::Set;
  int value = 0;
  // When set, the change applies only while this key holds less than `onlyBelow`, as the batch
  // has left it so far: a reward paid together with the progress it is paid for.
  std::string onlyBelowKey;
  int onlyBelow = 0;
  // A set that could not be written when it was made carries the value its copy of the game saw
  // then. The batch's sets that carry one apply only if every key they set still holds what was
  // seen: a later value another copy wrote meanwhile wins over the older change.
  std::optional<int> expected;
  bool operator==(const PreferenceChange&) const = default;
};

// Changes that belong together: a store writes them all or none.
using PreferenceBatch = std::vector<PreferenceChange>;

struct ChangeOutcome {
  bool applied = false;
  int before = 0;  // the key's value just before this change
  int after = 0;
};

struct BatchResult {
  PreferenceValues written;             // every key the batch changed, with its value afterwards
  std::vector<ChangeOutcome> outcomes;  // one per change, in order
};

// What `batch` does to the values that `read` gives (a key never written reads as 0). Each key
// is read once; later changes see what earlier ones of the batch left.
BatchResult resolveBatch(const PreferenceBatch& batch,
                         const std::function<int(std::string_view)>& read);

// The batch's value of one change kind, for building batches readably.
PreferenceChange setChange(std::string key, int value);
PreferenceChange raiseChange(std::string key, int value);
PreferenceChange addChange(std::string key, int amount);

}  // namespace trigon
