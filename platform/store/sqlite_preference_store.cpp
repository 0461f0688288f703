// The SQLite preference store: opening, checking, recovering from damage, durable writes.
#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/log/log.h"
#include "platform/store/damaged_file.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

// Another copy of the game may hold the file for a moment (a second window, a backup tool).
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

class Statement {
 public:
  ~Statement() { sqlite3_finalize(stmt_); }
  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }
  sqlite3_stmt* release() {
    sqlite3_stmt* s = stmt_;
    stmt_ = nullptr;
    return s;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// SQLite's messages may span several lines (the integrity check's do); a log line is one message.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

void logError(const std::string& message) {
  log::error(oneLine(message));
}

void logInfo(const std::string& message) {
  log::info(oneLine(message));
}

// ReadOnly: the file is there and readable but cannot be written.
enum class Outcome { Opened, Damaged, ReadOnly, Unusable };

// Immutable reads the file alone, without the side files a write-ahead log needs.
enum class Access { ReadWrite, ReadOnly, Immutable };

struct Attempt {
  Outcome outcome = Outcome::Unusable;
  int rc = SQLITE_OK;
  std::string reason;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  PreferenceValues values;
};

bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Runs a statement to its end, handing every row to `onRow`; returns the final result code.
template <typename OnRow>
int runQuery(sqlite3* db, const char* sql, OnRow onRow) {
  Statement stmt;
  int rc = sqlite3_prepare_v2(db, sql, -1, stmt.out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) onRow(stmt.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Closing normally would checkpoint the write-ahead log into the main file and delete it; a file
// that is about to be kept as found must not be changed, nor its log lost.
void closeUntouched(sqlite3* db) {
  if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
}

Attempt failed(sqlite3* db, int rc, const std::string& doing) {
  Attempt attempt;
  if (isDamage(rc)) {
    attempt.outcome = Outcome::Damaged;
  } else if ((rc & 0xff) == SQLITE_READONLY) {
    attempt.outcome = Outcome::ReadOnly;
  }
  attempt.rc = rc;
  attempt.reason = doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  closeUntouched(db);
  return attempt;
}

Attempt damaged(sqlite3* db, const std::string& reason) {
  Attempt attempt;
  attempt.outcome = Outcome::Damaged;
  attempt.reason = reason;
  closeUntouched(db);
  return attempt;
}

// The table must be exactly what this store writes, or the file belongs to something else.
bool hasExpectedShape(sqlite3* db, int* rc, bool* absent) {
  struct Column {
    std::string name, type;
    int notNull, primaryKey;
  };
  std::vector<Column> columns;
  *rc = runQuery(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
    columns.push_back({columnText(row, 1), columnText(row, 2), sqlite3_column_int(row, 3),
                       sqlite3_column_int(row, 5)});
  });
  if (*rc != SQLITE_OK) return false;
  *absent = columns.empty();
  if (*absent) return true;
  if (columns.size() != 2) return false;
  const Column& key = columns[0];
  const Column& value = columns[1];
  return key.name == "key" && equalsIgnoringCase(key.type, "TEXT") && key.primaryKey == 1 &&
         value.name == "value" && equalsIgnoringCase(value.type, "INTEGER") && value.notNull == 1 &&
         value.primaryKey == 0;
}

// "file:" URI of `path` asking SQLite to take the file as one that nothing changes.
std::string immutableUri(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(kHex[c >> 4]);
      uri.push_back(kHex[c & 0xf]);
    }
  }
  return uri + "?immutable=1";
}

// A write-ahead-logged store in a folder that cannot be written cannot get the side files it is
// normally read with; with no log left beside it, the file alone holds every saved value.
bool readableWithoutSideFiles(const std::string& path, int rc) {
  if (rc != SQLITE_READONLY_DIRECTORY && rc != SQLITE_READONLY_CANTINIT) return false;
  std::error_code ec;
  const std::string log = path + "-wal";
  if (!std::filesystem::exists(log, ec)) return !ec;
  return std::filesystem::file_size(log, ec) == 0 && !ec;
}

Attempt tryOpen(const std::string& path, Access access) {
  const bool readOnly = access != Access::ReadWrite;
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string name = path;
  if (access == Access::Immutable) {
    flags |= SQLITE_OPEN_URI;
    name = immutableUri(path);
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) return failed(db, rc, "opening");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // Reading the first page also recovers a transaction cut short by a crash, before checking.
  std::vector<std::string> problems;
  rc = runQuery(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    std::string line = columnText(row, 0);
    if (line != "ok") problems.push_back(line);
  });
  if (rc != SQLITE_OK) return failed(db, rc, "checking");
  if (!problems.empty()) return damaged(db, "integrity check failed: " + problems.front());
  if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
    Attempt attempt = failed(db, SQLITE_READONLY, "opening");
    attempt.reason = "opening: the file is read-only";
    return attempt;
  }
  // Every check comes before the first change, so a damaged file is kept exactly as found.
  bool absent = false;
  if (!hasExpectedShape(db, &rc, &absent)) {
    if (rc != SQLITE_OK) return failed(db, rc, "reading the table's shape");
    return damaged(db, "table prefs has an unexpected shape");
  }

  if (!readOnly) {
    // A WAL commit is durable once its single fsync returns. Without WAL the rollback journal's
    // deletion must reach the disk too, or a power cut could bring it back and undo the write.
    bool wal = false;
    rc = runQuery(db, "PRAGMA journal_mode=WAL",
                  [&](sqlite3_stmt* row) { wal = columnText(row, 0) == "wal"; });
    if (isDamage(rc)) return failed(db, rc, "choosing the journal");
    const char* synchronous = wal ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=EXTRA";
    rc = sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(db, rc, "setting durable writes");

    if (absent) {
      rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return failed(db, rc, "creating the table");
    }
  }

  Attempt attempt;
  attempt.outcome = Outcome::Opened;
  attempt.db = db;
  // A read-only file without the table simply holds nothing yet.
  if (readOnly && absent) return attempt;

  PreferenceValues values;
  rc = runQuery(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* row) {
    std::string key = columnText(row, 0);
    sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
      // Not something this game writes; the key reads as 0 until it is written again.
      logError("preference store " + path + ": ignoring key \"" + key +
               "\", its value is not a 32-bit integer");
      return;
    }
    values.insert_or_assign(std::move(key), static_cast<int>(value));
  });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the values");
  attempt.values = std::move(values);
  if (readOnly) return attempt;

  Statement upsert;
  rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, upsert.out(), nullptr);
  if (rc != SQLITE_OK) return failed(db, rc, "preparing writes");
  attempt.upsert = upsert.release();
  return attempt;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path) {
  Attempt attempt = tryOpen(path, Access::ReadWrite);
  std::string cannotWrite;
  if (attempt.outcome == Outcome::ReadOnly) {
    cannotWrite = attempt.reason;
    attempt = tryOpen(path, Access::ReadOnly);
    if (attempt.outcome == Outcome::ReadOnly && readableWithoutSideFiles(path, attempt.rc))
      attempt = tryOpen(path, Access::Immutable);
  }
  if (attempt.outcome == Outcome::Damaged) {
    std::string error;
    std::optional<std::string> keptAt = moveDamagedFileAside(path, &error);
    if (!keptAt) {
      logError("preference store " + path + " is damaged (" + attempt.reason +
               ") and could not be moved aside: " + error);
      return nullptr;
    }
    logError("preference store " + path + " was damaged (" + attempt.reason + "); moved it to " +
             *keptAt + " and started from an empty store");
    cannotWrite.clear();
    attempt = tryOpen(path, Access::ReadWrite);
  }
  if (attempt.outcome != Outcome::Opened) {
    logError("cannot use preference store " + path + " (" + attempt.reason + ")");
    return nullptr;
  }
  if (!cannotWrite.empty()) {
    logError("preference store " + path + " is read-only (" + cannotWrite +
             "): saved preferences are read from it, but preferences cannot be saved; changes "
             "last only until the game closes");
  }
  return std::unique_ptr<SqlitePreferenceStore>(
      new SqlitePreferenceStore(path, attempt.db, attempt.upsert, std::move(attempt.values)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, sqlite3* db, sqlite3_stmt* upsert,
                                             PreferenceValues values)
    : path_(std::move(path)), db_(db), upsert_(upsert), cache_(std::move(values)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (upsert_) writeUnsaved();
  if (!unsaved_.empty()) {
    std::string lost;
    for (const auto& [key, value] : unsaved_)
      lost += (lost.empty() ? "\"" : ", \"") + key + "\" = " + std::to_string(value);
    logError("preference store " + path_ + ": could not save " + std::to_string(unsaved_.size()) +
             " changed preferences before closing, they are lost: " + lost);
  }
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? 0 : it->second;
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
  auto cached = cache_.find(key);
  auto unsaved = unsaved_.find(key);
  if (cached != cache_.end() && cached->second == value && unsaved == unsaved_.end()) return;
  if (key.size() > static_cast<size_t>(INT_MAX)) {
    logError("preference store " + path_ + ": refusing a key of " + std::to_string(key.size()) +
             " bytes");
    return;
  }
  // The game goes on with the new value even when the disk refuses it.
  if (cached != cache_.end()) {
    cached->second = value;
  } else {
    cache_.emplace(std::string(key), value);
  }

  std::string message;
  if (!write(key, value, &message)) {
    logError("preference store " + path_ + ": could not write \"" + std::string(key) +
             "\" = " + std::to_string(value) + " (" + message + "); keeping it for this run");
    if (unsaved != unsaved_.end()) {
      unsaved->second = value;
    } else {
      unsaved_.emplace(std::string(key), value);
    }
    return;
  }
  if (unsaved != unsaved_.end()) unsaved_.erase(unsaved);
  writeUnsaved();
}

bool SqlitePreferenceStore::write(std::string_view key, int value, std::string* message) {
  if (!upsert_) {
    *message = "the store is read-only";
    return false;
  }
  // An empty view may carry no pointer, and a null pointer would bind SQL NULL, not "".
  const char* text = key.data() ? key.data() : "";
  sqlite3_bind_text(upsert_, 1, text, static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value);
  int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) *message = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc == SQLITE_DONE) return true;
  // A commit that failed part way may leave its transaction open and hold back every later write.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void SqlitePreferenceStore::writeUnsaved() {
  if (unsaved_.empty()) return;
  const size_t count = unsaved_.size();
  std::string message;
  for (auto it = unsaved_.begin(); it != unsaved_.end(); it = unsaved_.erase(it)) {
    // Still failing: the cause has not gone yet, and its write already logged why.
    if (!write(it->first, it->second, &message)) return;
  }
  logInfo("preference store " + path_ + ": saved " + std::to_string(count) +
          " preferences whose earlier writes had failed");
}

}  // namespace trigon
