// Saved progress and the analytics outbox in the page's localStorage, under a "trigon." prefix.
// Every change is written at once, so a closed tab loses nothing; a full or refused storage is
// logged once and the game plays on with what it has in memory. Values are read where they are
// kept, so two tabs of the game share one progress.
#pragma once
#include <string>

#include "platform/services/append_files.h"
#include "platform/store/preference_store.h"

namespace trigon {

class LocalStoragePreferenceStore final : public PreferenceStore {
 public:
  LocalStoragePreferenceStore();
  int getInt(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;

 private:
  PreferenceValues values_;
  bool reportedFailure_ = false;
};

// Each file is one localStorage item. The game keeps it small with compact, which drops only
// what a later line supersedes; past `limitBytes` (far above that, well inside the storage's
// quota) the oldest lines make room, so the storage never fills up.
class LocalStorageAppendFiles final : public AppendFiles {
 public:
  explicit LocalStorageAppendFiles(size_t limitBytes = 1024 * 1024) : limit_(limitBytes) {}
  bool append(std::string_view name, std::string_view text, std::string& error) override;
  std::optional<size_t> compact(
      std::string_view name, size_t limit,
      const std::function<std::string(std::string_view)>& rewrite) override;

 private:
  size_t limit_;
};

}  // namespace trigon
