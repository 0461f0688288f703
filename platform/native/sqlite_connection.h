// Opening the preference store's SQLite file: checking it, choosing durable writes, reading it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"
#include "platform/store/unsaved_changes_file.h"

namespace trigon::sqlite_store {

// One open file with the statements the store runs on it. Without `set` the file is open for
// reading only.
struct Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* version = nullptr;  // null when the file is read as one nothing changes
  sqlite3_stmt* readAll = nullptr;  // null when the file holds no table yet
  // The work of the operation under way, counted by SQLite's progress handler: no statement of
  // ours runs unbounded.
  std::unique_ptr<long> ticks;
  ~Connection();
  bool writable() const { return set != nullptr; }
  // A new operation (a read of the values, a batch) gets the whole budget.
  void startOperation();
};

// ReadOnly: the file is there and readable but cannot be written.
enum class Outcome { Opened, Damaged, ReadOnly, Unusable };

// Immutable reads the file alone, without the side files a write-ahead log needs.
enum class Access { ReadWrite, ReadOnly, Immutable };

struct Attempt {
  Outcome outcome = Outcome::Unusable;
  int rc = 0;
  std::string reason;
  std::unique_ptr<Connection> connection;
  PreferenceValues values;
  std::vector<std::string> ignored;  // keys whose values are not what this game writes
};

// `onBusy` decides how long to wait for another process's lock.
Attempt tryOpen(const std::string& path, Access access, int (*onBusy)(void*, int), void* busyArg);

// A write-ahead-logged store in a folder that cannot be written cannot get the side files it is
// normally read with; with no log left beside it, the file alone holds every saved value.
bool readableWithoutSideFiles(const std::string& path, int rc);

// Reads every value through `connection`; false when the file could not be read just now. Keys
// whose values are not 32-bit integers read as 0 and are named in `ignored`.
bool readValues(const Connection& connection, PreferenceValues* values,
                std::vector<std::string>* ignored);

// Writes a batch in one transaction, applied to what the file holds at that moment. False with
// `message` set when SQLite refused it, and then nothing of it is written.
bool writeBatch(Connection& connection, const PreferenceBatch& batch, BatchResult* result,
                std::string* message);

enum class BatchOutcome { Applied, AlreadyApplied, Failed };

// Writes a batch of changes a closed store could not save, all or none, and notes its id in the
// same transaction, so a batch is applied once however often it is offered. The values the file
// holds afterwards go to `stored`; a failure says why in `message`.
BatchOutcome applyBatch(Connection& connection, const UnsavedBatch& batch, PreferenceValues* stored,
                        std::string* message);

// Tests stand in for a disk that refuses writes (full, failing) without touching the file: while
// a hook is set, every commit it gives a message for is rolled back with that message.
using CommitFault = std::function<std::optional<std::string>()>;
void setCommitFault(CommitFault fault);

// SQLite's messages may span several lines (the integrity check's do); a log line is one message.
std::string oneLine(std::string text);

}  // namespace trigon::sqlite_store
