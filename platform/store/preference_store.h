// The durable key/value store that holds all progress, settings and counters.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/preference_change.h"
#include "platform/store/unsaved_changes_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace trigon {

// Keys are short case-sensitive texts; a key never written reads as 0.
//
// Two copies of the game may share one store (two windows, two browser tabs). A counter is
// changed with raiseInt, addInt or spendInt, which the store applies to what it holds at that
// moment, so neither copy can roll back what the other saved. Changes that belong together
// (a win and its reward, a day's result, the tiles of a kept level) go in one batch.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int getInt(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  // Makes the stored value at least `value`; returns the value stored afterwards.
  virtual int raiseInt(std::string_view key, int value);
  // Adds `amount` to the stored value, saturating at the int limits; returns the new value.
  virtual int addInt(std::string_view key, int amount);
  // Takes `amount` from the stored value when it holds at least that; false (and nothing
  // taken) otherwise.
  bool spendInt(std::string_view key, int amount);
  // Applies the changes together, as resolveBatch says: after a crash at any moment either
  // all of them are stored or none is.
  virtual BatchResult apply(const PreferenceBatch& batch);
  // False while changes cannot reach the disk (they are kept for the run meanwhile).
  virtual bool saving() const { return true; }
  // A store that could not be written tries again (called at each level change).
  virtual void retrySaving() {}
};

// Keeps values for this run only: tests, and tools that must not touch the player's store.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  int getInt(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;

 private:
  PreferenceValues values_;
};

namespace sqlite_store {
struct Connection;
}

// One SQLite row per key; each write is its own durable transaction, so a write that has
// returned survives the process being killed or the power going. Values written by another
// process are read again as soon as the file says it changed.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the store at `path`. A damaged file is moved aside (kept, never deleted)
  // and the store starts empty. A file that can be read but not written (read-only, locked by
  // another program, a side file that cannot be opened) is read when it can be, and the store
  // does not save until retrySaving finds it writable. Never returns null.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::string& path);
  // Makes a last try at saving the changes whose writes failed; what still cannot be written is
  // kept in a file beside the store (unsavedChangesPath) and written when a store next opens
  // the file for writing, so a raise never lowers what is saved and an add counts once.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int getInt(std::string_view key) const override;
  // A failed write is logged (once until writes work again) and the change is still read back
  // for the rest of the run; it is written again with the next write that reaches the disk, at
  // retrySaving, or when the store closes. A write waits only a few milliseconds for another
  // process's lock. A set that waits applies only where the key still holds what this copy saw
  // when making it, so a newer value another copy wrote meanwhile is kept.
  void setInt(std::string_view key, int value) override;
  int raiseInt(std::string_view key, int value) override;
  int addInt(std::string_view key, int amount) override;
  BatchResult apply(const PreferenceBatch& batch) override;
  bool saving() const override;
  void retrySaving() override;

  const std::string& path() const { return path_; }

 private:
  SqlitePreferenceStore(std::string path, std::unique_ptr<sqlite_store::Connection> connection);
  int changeOne(PreferenceChange change);
  void use(std::unique_ptr<sqlite_store::Connection> connection);
  // Writes one batch in its own transaction; on failure returns false with `message` set.
  bool write(const PreferenceBatch& batch, BatchResult* result, std::string* message);
  // Writes the unsaved batches in order, stopping at the first that fails again; true when
  // none is left.
  bool writeUnsaved(std::string* message, BatchResult* last);
  // What this copy reads: the file's values as last read, with the unsaved batches applied.
  BatchResult overlay(const PreferenceBatch& batch) const;
  PreferenceValues pendingView() const;
  int diskValue(std::string_view key) const;
  // Reads the values again when another connection changed the file.
  void refresh() const;
  // The file's change counter; empty when it cannot be read just now or is never changed.
  std::optional<std::int64_t> fileVersion() const;
  void takeValues(PreferenceValues values, const std::vector<std::string>& ignored) const;
  static int onBusy(void* self, int count);
  // Writes the changes a closed store kept beside the file, then removes that file.
  void applyKeptChanges();
  // Keeps the changes still unsaved at closing beside the store; false when that failed too.
  bool keepUnsaved(std::string* error);
  // Moves a damaged file of kept changes aside with one logged error; false when it cannot.
  bool setAsideKeptChanges(const std::string& reason);

  std::string path_;
  std::unique_ptr<sqlite_store::Connection> connection_;
  mutable PreferenceValues disk_;  // as last read from or written to the file
  mutable std::int64_t dataVersion_ = -1;
  mutable std::set<std::string, std::less<>> ignoredSaid_;
  // Batches not written yet, oldest first; their sets carry what this copy saw when making them.
  std::vector<PreferenceBatch> unsaved_;
  std::string lastOpenFailure_;
  bool writesFailing_ = false;      // a failed write was logged and none has succeeded since
  bool keptChangesWaiting_ = true;  // a file of kept changes may still need writing
  std::chrono::milliseconds busyWait_;
  std::chrono::steady_clock::time_point busySince_;
};

// The store of the data folder (`<dataDir>/preferences.sqlite3`), creating the folder when
// needed.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& dataDir);

}  // namespace trigon
