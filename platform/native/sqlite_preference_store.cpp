// The SQLite preference store: durable writes made by the file itself, values another process
// wrote read again, and a store that cannot be written keeping the run's changes until it can.
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/log/log.h"
#include "platform/math/saturating_add.h"
#include "platform/store/atomic_file.h"
#include "platform/native/damaged_file.h"
#include "platform/store/preference_store.h"
#include "platform/native/sqlite_connection.h"
#include "platform/store/unsaved_changes_file.h"

namespace trigon {
namespace {

using sqlite_store::Access;
using sqlite_store::Attempt;
using sqlite_store::Connection;
using sqlite_store::Outcome;

// Another copy of the game may hold the file for a moment. Opening at start and closing may wait
// that long; a change made while the game runs waits only a few milliseconds, so no frame stalls,
// and is written later when the lock was held longer.
constexpr std::chrono::milliseconds kStartWait{2000};
constexpr std::chrono::milliseconds kFrameWait{3};

void logError(const std::string& message) {
  log::error(sqlite_store::oneLine(message));
}

void logInfo(const std::string& message) {
  log::info(sqlite_store::oneLine(message));
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, nullptr));
  void* self = store.get();
  Attempt attempt = tryOpen(path, Access::ReadWrite, &onBusy, self);
  std::string cannotWrite;
  if (attempt.outcome == Outcome::ReadOnly || attempt.outcome == Outcome::Unusable) {
    cannotWrite = attempt.reason;
    // A lock already waited for is not waited for again.
    store->busyWait_ = kFrameWait;
    Attempt reading = tryOpen(path, Access::ReadOnly, &onBusy, self);
    // A file locked by another program, or whose side files cannot be made, may still be read
    // alone: what it holds is better than a fresh start.
    if (reading.outcome != Outcome::Opened &&
        (attempt.outcome == Outcome::Unusable ||
         sqlite_store::readableWithoutSideFiles(path, reading.rc)))
      reading = tryOpen(path, Access::Immutable, &onBusy, self);
    if (reading.outcome == Outcome::Opened || reading.outcome == Outcome::Damaged)
      attempt = std::move(reading);
  }
  if (attempt.outcome == Outcome::Damaged) {
    std::string error;
    std::optional<std::string> keptAt = moveDamagedFileAside(path, &error);
    if (!keptAt) {
      logError("preference store " + path + " is damaged (" + attempt.reason +
               ") and could not be moved aside: " + error +
               "; preferences cannot be saved until it can");
      store->lastOpenFailure_ = attempt.reason;
      return store;
    }
    logError("preference store " + path + " was damaged (" + attempt.reason + "); moved it to " +
             *keptAt + " and started from an empty store");
    cannotWrite.clear();
    attempt = tryOpen(path, Access::ReadWrite, &onBusy, self);
    if (attempt.outcome != Outcome::Opened) cannotWrite = attempt.reason;
  }
  if (attempt.outcome == Outcome::Opened) {
    store->takeValues(std::move(attempt.values), attempt.ignored);
    store->use(std::move(attempt.connection));
    store->applyKeptChanges();
  }
  store->busyWait_ = kFrameWait;
  if (!cannotWrite.empty()) {
    store->lastOpenFailure_ = cannotWrite;
    logError("preference store " + path + " cannot be written (" + cannotWrite + "): " +
             (store->connection_ ? "saved preferences are read from it, but"
                                 : "nothing could be "
                                   "read from it, and") +
             " preferences cannot be saved; changes are kept for this run, and the store is "
             "tried again at each level change");
  }
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path,
                                             std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)), busyWait_(kStartWait) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  busyWait_ = kStartWait;
  if (!unsaved_.empty()) retrySaving();
  if (unsaved_.empty()) return;
  const std::string count = std::to_string(unsaved_.size());
  std::string error;
  if (keepUnsaved(&error)) {
    logError("preference store " + path_ + ": could not save " + count +
             " changed preferences before closing; kept them in " + unsavedChangesPath(path_) +
             ", they are saved when the store is next opened");
    return;
  }
  std::string lost;
  for (const auto& [key, changes] : unsaved_)
    lost += (lost.empty() ? "\"" : ", \"") + key + "\" = " + std::to_string(getInt(key));
  logError("preference store " + path_ + ": could not save " + count +
           " changed preferences before closing, nor keep them beside it (" + error +
           "), they are lost: " + lost);
}

bool SqlitePreferenceStore::keepUnsaved(std::string* error) {
  const std::string file = unsavedChangesPath(path_);
  std::vector<UnsavedBatch> batches;
  // Changes an earlier run kept and no store has written yet stay, each batch under its own id.
  UnsavedFile earlier = readUnsavedChanges(file);
  if (earlier.state == UnsavedFile::State::Read) batches = std::move(earlier.batches);
  if (earlier.state == UnsavedFile::State::Unreadable) {
    *error = "cannot read the changes already kept in " + file + ": " + earlier.reason;
    return false;
  }
  if (earlier.state == UnsavedFile::State::Damaged && !setAsideKeptChanges(earlier.reason)) {
    *error = file + " is damaged and cannot be moved aside";
    return false;
  }
  UnsavedBatch mine{newBatchId(), {}};
  for (const auto& [key, changes] : unsaved_) {
    for (const Pending& p : changes) mine.changes.push_back({key, p.change, p.value});
  }
  batches.push_back(std::move(mine));
  return writeFileAtomically(file, unsavedChangesText(batches), error);
}

bool SqlitePreferenceStore::setAsideKeptChanges(const std::string& reason) {
  const std::string file = unsavedChangesPath(path_);
  std::string error;
  std::optional<std::string> keptAt = moveDamagedFileAside(file, &error);
  if (!keptAt) {
    logError("preference store " + path_ + ": the file of changes kept from an earlier run, " +
             file + ", is damaged (" + reason + ") and could not be moved aside: " + error);
    return false;
  }
  logError("preference store " + path_ + ": the file of changes kept from an earlier run, " +
           file + ", was damaged (" + reason + "); moved it to " + *keptAt +
           " and wrote none of them");
  return true;
}

void SqlitePreferenceStore::applyKeptChanges() {
  if (!keptChangesWaiting_ || !connection_ || !connection_->writable()) return;
  const std::string file = unsavedChangesPath(path_);
  UnsavedFile kept = readUnsavedChanges(file);
  if (kept.state != UnsavedFile::State::Read) {
    keptChangesWaiting_ = false;
    if (kept.state == UnsavedFile::State::Damaged) setAsideKeptChanges(kept.reason);
    if (kept.state == UnsavedFile::State::Unreadable)
      logError("preference store " + path_ + ": cannot read the changes kept from an earlier run in " +
               file + " (" + kept.reason + "); they are tried again when the store next opens");
    return;
  }
  size_t written = 0;
  for (const UnsavedBatch& batch : kept.batches) {
    std::string message;
    const sqlite_store::BatchOutcome outcome =
        sqlite_store::applyBatch(*connection_, batch, &disk_, &message);
    if (outcome == sqlite_store::BatchOutcome::Failed) {
      if (!writesFailing_)
        logError("preference store " + path_ + ": could not write the changes kept in " + file +
                 " (" + message + "); trying again at each level change");
      writesFailing_ = true;
      return;
    }
    if (outcome == sqlite_store::BatchOutcome::Applied) written += batch.changes.size();
  }
  // Another copy closing just now may have kept changes of its own there; those stay for later.
  const UnsavedFile now = readUnsavedChanges(file);
  if (now.state == UnsavedFile::State::Read && now.text == kept.text) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    syncFolderOf(file);
    keptChangesWaiting_ = false;
  }
  if (written > 0)
    logInfo("preference store " + path_ + ": saved " + std::to_string(written) +
            " changes kept from a run that could not save them");
}

void SqlitePreferenceStore::use(std::unique_ptr<Connection> connection) {
  connection_ = std::move(connection);
  dataVersion_ = fileVersion().value_or(-1);
}

std::optional<std::int64_t> SqlitePreferenceStore::fileVersion() const {
  if (!connection_ || !connection_->version) return std::nullopt;
  sqlite3_stmt* version = connection_->version;
  std::optional<std::int64_t> now;
  if (sqlite3_step(version) == SQLITE_ROW) now = sqlite3_column_int64(version, 0);
  sqlite3_reset(version);
  return now;
}

int SqlitePreferenceStore::onBusy(void* self, int count) {
  auto* store = static_cast<SqlitePreferenceStore*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (count == 0) store->busySince_ = now;
  if (now - store->busySince_ >= store->busyWait_) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(200));
  return 1;
}

void SqlitePreferenceStore::refresh() const {
  const std::int64_t now = fileVersion().value_or(dataVersion_);
  if (now == dataVersion_) return;
  PreferenceValues values;
  std::vector<std::string> ignored;
  // When the file cannot be read just now, the values last read serve until it can.
  if (!sqlite_store::readValues(*connection_, &values, &ignored)) return;
  takeValues(std::move(values), ignored);
  dataVersion_ = now;
}

void SqlitePreferenceStore::takeValues(PreferenceValues values,
                                       const std::vector<std::string>& ignored) const {
  disk_ = std::move(values);
  for (const std::string& key : ignored) {
    if (!ignoredSaid_.insert(key).second) continue;
    logError("preference store " + path_ + ": ignoring key \"" + key +
             "\", its value is not a 32-bit integer");
  }
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
  refresh();
  auto it = disk_.find(key);
  int value = it == disk_.end() ? 0 : it->second;
  if (auto changes = unsaved_.find(key); changes != unsaved_.end()) {
    for (const Pending& p : changes->second) {
      if (p.change == Change::Set) value = p.value;
      if (p.change == Change::Raise) value = std::max(value, p.value);
      if (p.change == Change::Add) value = saturatingAdd(value, p.value);
    }
  }
  return value;
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
  change(key, Change::Set, value);
}

int SqlitePreferenceStore::raiseInt(std::string_view key, int value) {
  return change(key, Change::Raise, value);
}

int SqlitePreferenceStore::addInt(std::string_view key, int amount) {
  return change(key, Change::Add, amount);
}

int SqlitePreferenceStore::change(std::string_view key, Change change, int value) {
  if (key.size() > static_cast<size_t>(INT_MAX)) {
    logError("preference store " + path_ + ": refusing a key of " + std::to_string(key.size()) +
             " bytes");
    return getInt(key);
  }
  auto found = unsaved_.find(key);
  if (found == unsaved_.end()) {
    // Nothing to write when the file already holds the value asked for.
    const int now = getInt(key);
    if ((change == Change::Set && now == value && disk_.contains(key)) ||
        (change == Change::Raise && now >= value && disk_.contains(key)) ||
        (change == Change::Add && value == 0))
      return now;
    found = unsaved_.emplace(std::string(key), std::vector<Pending>{}).first;
  }
  // Changes of one key that have not reached the file are folded together where that keeps
  // their meaning: a new value replaces everything before it.
  std::vector<Pending>& changes = found->second;
  if (change == Change::Set) changes.clear();
  if (!changes.empty() && changes.back().change == change) {
    Pending& last = changes.back();
    last.value =
        change == Change::Add ? saturatingAdd(last.value, value) : std::max(last.value, value);
  } else {
    changes.push_back({change, value});
  }

  std::string message;
  const std::string name = found->first;
  if (!writeKey(name, &message)) {
    // A store that cannot be written said so when it opened; a lock held for a while fails
    // every write of that stretch, and one line says so.
    if (!connection_ || !connection_->writable() || writesFailing_) return getInt(name);
    writesFailing_ = true;
    const char* verb = change == Change::Set     ? "\" = "
                       : change == Change::Raise ? "\" >= "
                                                 : "\" += ";
    logError("preference store " + path_ + ": could not write \"" + name + verb +
             std::to_string(value) + " (" + message +
             "); keeping it and later changes for this run until a write succeeds");
    return getInt(name);
  }
  writeUnsaved();
  if (unsaved_.empty() && writesFailing_) {
    writesFailing_ = false;
    logInfo("preference store " + path_ + ": writes succeed again");
  }
  return getInt(name);
}

bool SqlitePreferenceStore::writeKey(const std::string& key, std::string* message) {
  auto found = unsaved_.find(key);
  if (found == unsaved_.end()) return true;
  std::vector<Pending>& changes = found->second;
  while (!changes.empty()) {
    if (!write(key, changes.front(), message)) return false;
    changes.erase(changes.begin());
  }
  unsaved_.erase(found);
  return true;
}

bool SqlitePreferenceStore::write(const std::string& key, const Pending& pending,
                                  std::string* message) {
  if (!connection_ || !connection_->writable()) {
    *message = "the store cannot be written";
    return false;
  }
  sqlite3* db = connection_->db;
  std::optional<int> stored;
  const bool done =
      sqlite_store::runChange(*connection_, pending.change, key, pending.value, &stored, message);
  if (done && stored) {
    disk_.insert_or_assign(key, *stored);
    return true;
  }
  // A commit that failed part way may leave its transaction open and hold back every later write.
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  if (done) *message = "the file did not say what it now holds";
  return false;
}

void SqlitePreferenceStore::writeUnsaved() {
  if (unsaved_.empty()) return;
  size_t count = 0;
  for (const auto& [key, changes] : unsaved_) count += changes.size();
  std::string message;
  while (!unsaved_.empty()) {
    // Still failing: the cause has not gone yet, and its write already logged why.
    if (!writeKey(unsaved_.begin()->first, &message)) return;
  }
  writesFailing_ = false;
  logInfo("preference store " + path_ + ": saved " + std::to_string(count) +
          " changes whose earlier writes had failed");
}

bool SqlitePreferenceStore::saving() const {
  return connection_ && connection_->writable() && unsaved_.empty();
}

void SqlitePreferenceStore::retrySaving() {
  if (!connection_ || !connection_->writable()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    Attempt attempt = tryOpen(path_, Access::ReadWrite, &onBusy, this);
    if (attempt.outcome != Outcome::Opened) {
      // Said once per cause: a level change repeats this as long as the cause lasts.
      if (attempt.reason != lastOpenFailure_)
        logError("preference store " + path_ + " still cannot be written (" + attempt.reason +
                 "); changes are kept for this run");
      lastOpenFailure_ = attempt.reason;
      return;
    }
    logInfo("preference store " + path_ + " can be written again");
    lastOpenFailure_.clear();
    takeValues(std::move(attempt.values), attempt.ignored);
    use(std::move(attempt.connection));
  }
  applyKeptChanges();
  writeUnsaved();
}

}  // namespace trigon
