// The SQLite preference store: opening, checking, recovering from damage, durable writes.
#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <string>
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

enum class Outcome { Opened, Damaged, Unusable };

struct Attempt {
  Outcome outcome = Outcome::Unusable;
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
  attempt.outcome = isDamage(rc) ? Outcome::Damaged : Outcome::Unusable;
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

Attempt tryOpen(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
  if (sqlite3_db_readonly(db, "main") == 1) return failed(db, SQLITE_READONLY, "opening");
  // Every check comes before the first change, so a damaged file is kept exactly as found.
  bool absent = false;
  if (!hasExpectedShape(db, &rc, &absent)) {
    if (rc != SQLITE_OK) return failed(db, rc, "reading the table's shape");
    return damaged(db, "table prefs has an unexpected shape");
  }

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

  PreferenceValues values;
  rc = runQuery(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* row) {
    std::string key = columnText(row, 0);
    sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
      // Not something this game writes; the key reads as 0 until it is written again.
      log::error("preference store " + path + ": ignoring key \"" + key +
                 "\", its value is not a 32-bit integer");
      return;
    }
    values.insert_or_assign(std::move(key), static_cast<int>(value));
  });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the values");

  Statement upsert;
  rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, upsert.out(), nullptr);
  if (rc != SQLITE_OK) return failed(db, rc, "preparing writes");

  Attempt attempt;
  attempt.outcome = Outcome::Opened;
  attempt.db = db;
  attempt.upsert = upsert.release();
  attempt.values = std::move(values);
  return attempt;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path) {
  Attempt attempt = tryOpen(path);
  if (attempt.outcome == Outcome::Damaged) {
    std::string error;
    std::optional<std::string> keptAt = moveDamagedFileAside(path, &error);
    if (!keptAt) {
      log::error("preference store " + path + " is damaged (" + attempt.reason +
                 ") and could not be moved aside: " + error);
      return nullptr;
    }
    log::error("preference store " + path + " was damaged (" + attempt.reason + "); moved it to " +
               *keptAt + " and started from an empty store");
    attempt = tryOpen(path);
  }
  if (attempt.outcome != Outcome::Opened) {
    log::error("cannot use preference store " + path + " (" + attempt.reason + ")");
    return nullptr;
  }
  return std::unique_ptr<SqlitePreferenceStore>(
      new SqlitePreferenceStore(path, attempt.db, attempt.upsert, std::move(attempt.values)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, sqlite3* db, sqlite3_stmt* upsert,
                                             PreferenceValues values)
    : path_(std::move(path)), db_(db), upsert_(upsert), cache_(std::move(values)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? 0 : it->second;
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
  auto cached = cache_.find(key);
  if (cached != cache_.end() && cached->second == value) return;
  if (key.size() > static_cast<size_t>(INT_MAX)) {
    log::error("preference store " + path_ + ": refusing a key of " + std::to_string(key.size()) +
               " bytes");
    return;
  }

  // An empty view may carry no pointer, and a null pointer would bind SQL NULL, not "".
  const char* text = key.data() ? key.data() : "";
  sqlite3_bind_text(upsert_, 1, text, static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value);
  int rc = sqlite3_step(upsert_);
  std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);

  if (rc != SQLITE_DONE) {
    log::error("preference store " + path_ + ": could not write \"" + std::string(key) +
               "\" = " + std::to_string(value) + " (" + message + ")");
    return;
  }
  if (cached != cache_.end()) {
    cached->second = value;
  } else {
    cache_.emplace(std::string(key), value);
  }
}

}  // namespace trigon
