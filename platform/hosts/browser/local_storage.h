// Saved progress and the analytics outbox in the page's localStorage, under a "trigon." prefix.
// Every change is written at once, so a closed tab loses nothing. A full or refused storage is
// logged once, the store says it is not saving (the menu tells the player), the game plays on
// with the refused changes kept for the visit, and they are written as soon as the storage takes
// them. Values are always read where they are kept, so two tabs of the game share one progress.
#pragma once
#include <string>
#include <vector>

#include "platform/services/append_files.h"
#include "platform/store/preference_store.h"

namespace trigon {

class LocalStoragePreferenceStore final : public PreferenceStore {
 public:
  LocalStoragePreferenceStore();
  int getInt(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  BatchResult apply(const PreferenceBatch& batch) override;
  bool saving() const override;
  void retrySaving() override;

 private:
  // What the storage holds for `key`; what was last seen when the storage cannot be read.
  int stored(std::string_view key) const;
  // The batch written to what the storage holds now, whole or not at all.
  bool write(const PreferenceBatch& batch, BatchResult* result);
  // Writes the refused batches in order; true when none is left.
  bool writeUnsaved(BatchResult* last);
  // The stored values with the refused batches applied.
  PreferenceValues pendingView() const;

  mutable PreferenceValues values_;  // as last read from or written to the storage
  std::vector<PreferenceBatch> unsaved_;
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
