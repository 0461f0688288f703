// The durable key/value store that holds all progress, settings and counters.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace trigon {

// Keys are short case-sensitive texts; a key never written reads as 0.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int getInt(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
};

using PreferenceValues = std::map<std::string, int, std::less<>>;

// Keeps values for this run only: tests, and the fallback when nothing can be written to disk.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  int getInt(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;

 private:
  PreferenceValues values_;
};

// One SQLite row per key; each write is its own durable transaction, so a write that has
// returned survives the process being killed or the power going.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the store at `path`. A damaged file is moved aside (kept, never deleted)
  // and the store starts empty. A file that can be read but not written is opened read-only:
  // its values are read and every write fails. Returns null, after logging why, when the file
  // cannot be used.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::string& path);
  // Makes a last try at saving the values whose writes failed.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int getInt(std::string_view key) const override;
  // A failed write is logged and the value is still read back for the rest of the run; it is
  // written again with the next write that reaches the disk, or when the store closes.
  void setInt(std::string_view key, int value) override;

  const std::string& path() const { return path_; }

 private:
  SqlitePreferenceStore(std::string path, sqlite3* db, sqlite3_stmt* upsert,
                        PreferenceValues values);
  // Writes one value in its own transaction; on failure returns false with `message` set.
  bool write(std::string_view key, int value, std::string* message);
  // Writes the values whose earlier writes failed, stopping at the first that fails again.
  void writeUnsaved();

  std::string path_;
  sqlite3* db_;
  sqlite3_stmt* upsert_;  // null when the store is open read-only
  PreferenceValues cache_;
  PreferenceValues unsaved_;
};

// The store of the data folder (`<dataDir>/preferences.sqlite3`), creating the folder when
// needed. When the folder cannot be made, or it holds no store that can be opened even
// read-only, the game still runs on a memory store.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& dataDir);

}  // namespace trigon
