// The SQLite preference store: durable writes made by the file itself, values another process
// wrote read again, and a store that cannot be written keeping the run's changes until it can.
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "platform/log/log.h"
#include "platform/math/saturating_add.h"
#include "platform/native/damaged_file.h"
#include "platform/native/sqlite_connection.h"
#include "platform/store/atomic_file.h"
#include "platform/store/preference_store.h"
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

// Returns a store whatever happens to the file. It tries read-write first, then read-only, then
// the file alone, and keeps the first attempt that opened or found damage. With no connection at
// all the store still works: keys read as 0 and changes wait in unsaved_.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path) {
  // The store exists before its connection because SQLite's busy handler gets this pointer and
  // keeps its timing in the store. Handing the unique_ptr to the caller does not move the object,
  // so the pointer stays good.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, nullptr));
  void* self = store.get();
  Attempt attempt = tryOpen(path, Access::ReadWrite, &onBusy, self);
  std::string cannotWrite;
  if (attempt.outcome == Outcome::ReadOnly || attempt.outcome == Outcome::Unusable) {
    // The reason from the read-write attempt is the one reported below, even when a later attempt
    // manages to read the file.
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
    // Damage found while only reading leads into the branch below as well. If reading failed in
    // another way, the first attempt stays, and no values or connection are taken from it.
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
    // The old reason belonged to the file just moved away. Only a failure to create the new one
    // counts from here.
    cannotWrite.clear();
    attempt = tryOpen(path, Access::ReadWrite, &onBusy, self);
    if (attempt.outcome != Outcome::Opened) cannotWrite = attempt.reason;
  }
  if (attempt.outcome == Outcome::Opened) {
    // The order matters: takeValues replaces disk_ as a whole, use hands over the connection, and
    // applyKeptChanges needs both, since it writes through the connection and adds what it wrote
    // to disk_.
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

// Three steps, each taken only if the one before left changes waiting: write them with the long
// wait, keep them in a file beside the store, and at last name the lost values in the log.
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
  std::set<std::string, std::less<>> keys;
  for (const PreferenceBatch& batch : unsaved_)
    for (const PreferenceChange& c : batch) keys.insert(c.key);
  // getInt lays the waiting batches over the file's values, so the log shows what the run itself
  // last saw for each key, not the older value in the file. The set names a key once even if
  // several batches changed it.
  for (const std::string& key : keys)
    lost += (lost.empty() ? "\"" : ", \"") + key + "\" = " + std::to_string(getInt(key));
  logError("preference store " + path_ + ": could not save " + count +
           " changed preferences before closing, nor keep them beside it (" + error +
           "), they are lost: " + lost);
}

// Rewrites the kept-changes file as a whole: the batches already in it, then this run's changes.
// On false, `error` says why and the caller must treat the changes as not kept.
bool SqlitePreferenceStore::keepUnsaved(std::string* error) {
  const std::string file = unsavedChangesPath(path_);
  std::vector<UnsavedBatch> batches;
  // Changes an earlier run kept and no store has written yet stay, each batch under its own id.
  UnsavedFile earlier = readUnsavedChanges(file);
  if (earlier.state == UnsavedFile::State::Read) batches = std::move(earlier.batches);
  // Going on would replace a file that may hold good batches with one that lacks them, so nothing
  // is written.
  if (earlier.state == UnsavedFile::State::Unreadable) {
    *error = "cannot read the changes already kept in " + file + ": " + earlier.reason;
    return false;
  }
  if (earlier.state == UnsavedFile::State::Damaged && !setAsideKeptChanges(earlier.reason)) {
    *error = file + " is damaged and cannot be moved aside";
    return false;
  }
  // All the waiting batches become groups of one kept batch under one new id, so applyBatch later
  // writes them in a single transaction, in the order they were made. They go last because those
  // already in the file are older.
  batches.push_back({newBatchId(), unsaved_});
  return writeFileAtomically(file, unsavedChangesText(batches), error);
}

// Moves the damaged kept-changes file out of the way. False means it is still in place;
// keepUnsaved then stops, as its write would replace it.
bool SqlitePreferenceStore::setAsideKeptChanges(const std::string& reason) {
  const std::string file = unsavedChangesPath(path_);
  std::string error;
  std::optional<std::string> keptAt = moveDamagedFileAside(file, &error);
  if (!keptAt) {
    logError("preference store " + path_ + ": the file of changes kept from an earlier run, " +
             file + ", is damaged (" + reason + ") and could not be moved aside: " + error);
    return false;
  }
  logError("preference store " + path_ + ": the file of changes kept from an earlier run, " + file +
           ", was damaged (" + reason + "); moved it to " + *keptAt + " and wrote none of them");
  return true;
}

// Writes the changes kept by earlier runs, each batch in its own transaction that also records the
// batch's id. If the game stops after a commit but before the file is removed, the next run finds
// the id and skips that batch, so an Add is not counted twice.
void SqlitePreferenceStore::applyKeptChanges() {
  if (!keptChangesWaiting_ || !connection_ || !connection_->writable()) return;
  const std::string file = unsavedChangesPath(path_);
  UnsavedFile kept = readUnsavedChanges(file);
  if (kept.state != UnsavedFile::State::Read) {
    // There is nothing to apply from this file, so later retries by this store do not read it
    // again.
    keptChangesWaiting_ = false;
    if (kept.state == UnsavedFile::State::Damaged) setAsideKeptChanges(kept.reason);
    if (kept.state == UnsavedFile::State::Unreadable)
      logError("preference store " + path_ +
               ": cannot read the changes kept from an earlier run in " + file + " (" +
               kept.reason + "); they are tried again when the store next opens");
    return;
  }
  size_t written = 0;
  connection_->startOperation();
  for (const UnsavedBatch& batch : kept.batches) {
    std::string message;
    const sqlite_store::BatchOutcome outcome =
        sqlite_store::applyBatch(*connection_, batch, &disk_, &message);
    // Stopping here keeps the batches in order. The file and keptChangesWaiting_ stay as they are;
    // the next try reads the file again, and the batches committed before this one come back as
    // AlreadyApplied. With writesFailing_ set, a repeat of the failure is not logged.
    if (outcome == sqlite_store::BatchOutcome::Failed) {
      if (!writesFailing_)
        logError("preference store " + path_ + ": could not write the changes kept in " + file +
                 " (" + message + "); trying again at each level change");
      writesFailing_ = true;
      return;
    }
    // Only batches written just now are counted: groups of 3 and 2 changes add 5, while a batch
    // applied earlier adds nothing.
    if (outcome == sqlite_store::BatchOutcome::Applied)
      for (const PreferenceBatch& group : batch.groups) written += group.size();
  }
  // Another copy closing just now may have kept changes of its own there; those stay for later.
  const UnsavedFile now = readUnsavedChanges(file);
  // If the text differs, keptChangesWaiting_ stays set and the next retry reads the file again;
  // the ids already noted keep the batches written above from being applied a second time.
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

// Takes over the connection and notes the version its values are compared against. A file opened
// as Immutable has no version statement, so it gets -1 and refresh never reads it again.
void SqlitePreferenceStore::use(std::unique_ptr<Connection> connection) {
  connection_ = std::move(connection);
  dataVersion_ = fileVersion().value_or(-1);
}

// SQLite's data_version changes when another connection commits, not when this one does. That is
// why refresh notices other copies of the game, while write has to update disk_ itself. Empty when
// there is no version to ask for or it could not be read.
std::optional<std::int64_t> SqlitePreferenceStore::fileVersion() const {
  if (!connection_ || !connection_->version) return std::nullopt;
  sqlite3_stmt* version = connection_->version;
  std::optional<std::int64_t> now;
  if (sqlite3_step(version) == SQLITE_ROW) now = sqlite3_column_int64(version, 0);
  sqlite3_reset(version);
  return now;
}

// SQLite calls this while a lock is in the way, with `count` back at 0 for each new wait, which is
// when the clock starts. Returning 0 gives up, and the statement fails as busy. With a 3 ms wait
// and 200 microsecond sleeps that is about 15 tries at most.
int SqlitePreferenceStore::onBusy(void* self, int count) {
  auto* store = static_cast<SqlitePreferenceStore*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (count == 0) store->busySince_ = now;
  if (now - store->busySince_ >= store->busyWait_) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(200));
  return 1;
}

// Brings disk_ up to date if another connection has committed since the last look. It runs before
// each read and each batch, so the usual case costs one small statement and not a read of the
// whole table.
void SqlitePreferenceStore::refresh() const {
  if (connection_) connection_->startOperation();
  // The version is read before the values. A commit landing between the two is then at worst read
  // twice, since the next call sees a newer version. When no version can be had, the fallback
  // makes it look unchanged, which also covers a missing connection, so readValues below has one
  // to work with.
  const std::int64_t now = fileVersion().value_or(dataVersion_);
  if (now == dataVersion_) return;
  PreferenceValues values;
  std::vector<std::string> ignored;
  // When the file cannot be read just now, the values last read serve until it can.
  if (!sqlite_store::readValues(*connection_, &values, &ignored)) return;
  takeValues(std::move(values), ignored);
  // Noted only after the values were taken: had the read failed, the versions would still differ
  // and the next call would try again.
  dataVersion_ = now;
}

// Replaces disk_ whole, so keys that are gone from the file are gone here too. Ignored keys are
// not in `values` and so read as 0.
void SqlitePreferenceStore::takeValues(PreferenceValues values,
                                       const std::vector<std::string>& ignored) const {
  disk_ = std::move(values);
  for (const std::string& key : ignored) {
    // The same bad key comes back with every reread; insert reports true only the first time, so
    // it is logged once per store.
    if (!ignoredSaid_.insert(key).second) continue;
    logError("preference store " + path_ + ": ignoring key \"" + key +
             "\", its value is not a 32-bit integer");
  }
}

int SqlitePreferenceStore::diskValue(std::string_view key) const {
  auto it = disk_.find(key);
  return it == disk_.end() ? 0 : it->second;
}

// The values of the keys the waiting batches write, as they would be once written; for other keys
// callers fall back to diskValue. Batches are resolved oldest first, and each reads the results of
// those before it: with 5 in the file, a batch adding 2 and a later one adding 3 give 7, then 10.
PreferenceValues SqlitePreferenceStore::pendingView() const {
  PreferenceValues view;
  auto read = [&](std::string_view key) {
    auto it = view.find(key);
    return it == view.end() ? diskValue(key) : it->second;
  };
  for (const PreferenceBatch& pending : unsaved_)
    for (auto& [key, value] : resolveBatch(pending, read).written)
      view.insert_or_assign(key, value);
  return view;
}

// Works out what `batch` would do on top of the file's values and the waiting batches, without
// writing or queuing anything.
BatchResult SqlitePreferenceStore::overlay(const PreferenceBatch& batch) const {
  const PreferenceValues view = pendingView();
  return resolveBatch(batch, [&](std::string_view key) {
    auto it = view.find(key);
    return it == view.end() ? diskValue(key) : it->second;
  });
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
  refresh();
  if (unsaved_.empty()) return diskValue(key);
  const PreferenceValues view = pendingView();
  auto it = view.find(key);
  return it == view.end() ? diskValue(key) : it->second;
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
  changeOne({std::string(key), ChangeKind::Set, value});
}

int SqlitePreferenceStore::raiseInt(std::string_view key, int value) {
  return changeOne({std::string(key), ChangeKind::Raise, value});
}

int SqlitePreferenceStore::addInt(std::string_view key, int amount) {
  return changeOne({std::string(key), ChangeKind::Add, amount});
}

// Returns the value after the change, whether it reached the file or only waits. front() relies on
// apply giving an outcome per change, which is why a refused batch fills them in too.
int SqlitePreferenceStore::changeOne(PreferenceChange change) {
  const ChangeOutcome outcome = apply({std::move(change)}).outcomes.front();
  return outcome.after;
}

namespace {

// Plain sets without a condition leave the same values whatever was there before, so a later batch
// setting the same keys can take their place. Raises, adds and conditional sets depend on other
// values and cannot be dropped like that.
bool onlySets(const PreferenceBatch& batch) {
  return std::all_of(batch.begin(), batch.end(), [](const PreferenceChange& c) {
    return c.kind == ChangeKind::Set && c.onlyBelowKey.empty();
  });
}

// The result points into `batch`, so apply has to be done with it before it pops that batch. Null
// when the key has no unconditional set.
const PreferenceChange* setOf(const PreferenceBatch& batch, const std::string& key) {
  for (const PreferenceChange& c : batch)
    if (c.kind == ChangeKind::Set && c.onlyBelowKey.empty() && c.key == key) return &c;
  return nullptr;
}

// Text for the log, such as "level" = 3, "score" >= 120. The length is checked after each change,
// so the text can run somewhat past 200 characters before it is cut.
std::string describe(const PreferenceBatch& batch) {
  std::string text;
  for (const PreferenceChange& c : batch) {
    const char* verb = c.kind == ChangeKind::Set     ? "\" = "
                       : c.kind == ChangeKind::Raise ? "\" >= "
                       : c.kind == ChangeKind::Add   ? "\" += "
                                                     : "\" -= ";
    text += (text.empty() ? "\"" : ", \"") + c.key + verb + std::to_string(c.value);
    if (text.size() > 200) return text + ", ...";
  }
  return text;
}

}  // namespace

// With nothing waiting, the batch is written at once. Otherwise, or if that write fails, it joins
// the queue behind the earlier changes, so changes reach the file in the order they were made. The
// result comes from the file's own values when the write succeeds, and from overlay when the batch
// has to wait.
BatchResult SqlitePreferenceStore::apply(const PreferenceBatch& batch) {
  refresh();
  for (const PreferenceChange& c : batch) {
    // The statements pass key lengths to SQLite as int, so a longer key would not survive the
    // cast. One such key refuses the whole batch, and each outcome then shows the present value as
    // unchanged.
    if (c.key.size() > static_cast<size_t>(INT_MAX) ||
        c.onlyBelowKey.size() > static_cast<size_t>(INT_MAX)) {
      logError("preference store " + path_ + ": refusing a key of " +
               std::to_string(std::max(c.key.size(), c.onlyBelowKey.size())) + " bytes");
      BatchResult refused;
      for (const PreferenceChange& each : batch) {
        const int now = getInt(each.key);
        refused.outcomes.push_back({false, now, now});
      }
      return refused;
    }
  }
  BatchResult result;
  std::string message;
  const bool triedAtOnce = unsaved_.empty();
  if (triedAtOnce) {
    // Nothing to write when the file already holds what the batch would leave.
    result = overlay(batch);
    const bool unchanged =
        std::all_of(result.written.begin(), result.written.end(), [&](const auto& kv) {
          // A missing key is not the same as one holding 0: setting 0 on a key the file lacks
          // still writes a row. A batch that resolves to no writes at all counts as unchanged.
          auto it = disk_.find(kv.first);
          return it != disk_.end() && it->second == kv.second;
        });
    if (unchanged) return result;
    if (write(batch, &result, &message)) return result;
  }

  // Kept for later: each set remembers what this copy saw, so that it never overwrites a value
  // another copy writes meanwhile.
  PreferenceBatch waiting = batch;
  // Taken before this batch is queued, with the waiting batches applied, because those are written
  // first and their results are what this set will find. Raises and adds need no such note, as
  // they work from the value found at the time of writing.
  const PreferenceValues seen = pendingView();
  for (PreferenceChange& c : waiting) {
    if (c.kind != ChangeKind::Set || c.expected) continue;
    auto it = seen.find(c.key);
    c.expected = it == seen.end() ? diskValue(c.key) : it->second;
  }
  if (!unsaved_.empty()) {
    PreferenceBatch& last = unsaved_.back();
    // A newer state of the same keys replaces the one still waiting (the kept level after each
    // drop), keeping what was seen before the first of them.
    const bool replaces =
        onlySets(last) && std::all_of(last.begin(), last.end(), [&](const auto& c) {
          return setOf(waiting, c.key) != nullptr;
        });
    // Say the file holds 3, a waiting batch sets 4 expecting 3, and the new one sets 5 having seen
    // 4. With the first dropped, the file never holds 4, so the new set must expect 3. Every key
    // of the old batch has to be set again: a batch for two keys is not replaced by one that sets
    // just one of them.
    if (replaces) {
      for (PreferenceChange& c : waiting)
        if (const PreferenceChange* before = setOf(last, c.key); before && c.expected)
          c.expected = before->expected;
      unsaved_.pop_back();
    } else if (last.size() == 1 && waiting.size() == 1 && last[0].key == waiting[0].key &&
               last[0].kind == waiting[0].kind && last[0].onlyBelowKey.empty() &&
               waiting[0].onlyBelowKey.empty() &&
               (last[0].kind == ChangeKind::Raise || last[0].kind == ChangeKind::Add)) {
      // A counter changed again while it waits counts once with both changes.
      waiting[0].value = last[0].kind == ChangeKind::Add
                             ? saturatingAdd(last[0].value, waiting[0].value)
                             : std::max(last[0].value, waiting[0].value);
      // The new change now carries both amounts. Were the old one left, Add 2 and then Add 3 would
      // be written as 2 + 5 = 7 instead of 5. For raises the larger stays: 7 and then 4 remain 7.
      unsaved_.pop_back();
    }
  }
  // Must come before the push. Once queued, the batch would be part of pendingView and be applied
  // twice: adding 3 to 5 would report 11, not 8.
  result = overlay(waiting);
  unsaved_.push_back(std::move(waiting));
  if (!triedAtOnce) {
    // Earlier changes wait already: this one goes after them, all of them when the cause went.
    BatchResult last;
    const size_t count = unsaved_.size();
    // `last` ends up as the outcome of the newest batch, which is this one, resolved against what
    // the file held. This is skipped when the write above has just failed, as a second try would
    // only wait for the same lock again.
    if (writeUnsaved(&message, &last)) {
      if (writesFailing_)
        logInfo("preference store " + path_ + ": saved " + std::to_string(count) +
                " changes whose earlier writes had failed");
      writesFailing_ = false;
      return last;
    }
  }
  // A store that cannot be written said so when it opened; a lock held for a while fails every
  // write of that stretch, and one line says so.
  if (connection_ && connection_->writable() && !writesFailing_)
    logError("preference store " + path_ + ": could not write " + describe(batch) + " (" + message +
             "); keeping it and later changes for this run until a write succeeds");
  // Keeps further failures quiet until a successful write of the waiting changes clears it.
  writesFailing_ = true;
  return result;
}

bool SqlitePreferenceStore::write(const PreferenceBatch& batch, BatchResult* result,
                                  std::string* message) {
  if (!connection_ || !connection_->writable()) {
    *message = "the store cannot be written";
    return false;
  }
  if (!sqlite_store::writeBatch(*connection_, batch, result, message)) return false;
  // Done only after the commit, so disk_ holds nothing the file refused. The connection's own
  // commits do not change data_version, so refresh would not pick these values up.
  for (const auto& [key, value] : result->written) disk_.insert_or_assign(key, value);
  return true;
}

// Writes the waiting batches oldest first, each in its own transaction. A batch leaves the queue
// only once it is committed, so a failure keeps that batch and those after it, still in order.
// `last` may be null.
bool SqlitePreferenceStore::writeUnsaved(std::string* message, BatchResult* last) {
  while (!unsaved_.empty()) {
    BatchResult result;
    if (!write(unsaved_.front(), &result, message)) return false;
    unsaved_.erase(unsaved_.begin());
    if (last) *last = std::move(result);
  }
  return true;
}

bool SqlitePreferenceStore::saving() const {
  return connection_ && connection_->writable() && unsaved_.empty();
}

// Gets a writable connection if there is none, then writes what waits. If opening fails, the
// present connection and its values stay in use, so reads go on as before.
void SqlitePreferenceStore::retrySaving() {
  if (!connection_ || !connection_->writable()) {
    std::error_code ec;
    // SQLite creates a missing file but not a missing folder. An error here is left for tryOpen to
    // report.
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
    // This replaces only what is known of the file; the changes in unsaved_ stay and still lie
    // over the new values.
    takeValues(std::move(attempt.values), attempt.ignored);
    use(std::move(attempt.connection));
  }
  // Changes kept by earlier runs are older than this run's, so they go into the file first.
  applyKeptChanges();
  if (unsaved_.empty()) return;
  const size_t count = unsaved_.size();
  std::string message;
  if (!writeUnsaved(&message, nullptr)) return;  // still failing: its write already said why
  writesFailing_ = false;
  logInfo("preference store " + path_ + ": saved " + std::to_string(count) +
          " changes whose earlier writes had failed");
}

}  // namespace trigon
