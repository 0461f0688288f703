// Opening the preference store's SQLite file: checking it, choosing durable writes, reading it.
#include "platform/native/sqlite_connection.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace trigon::sqlite_store {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
// A value that is not a 32-bit integer reads as 0, so the changes start from 0 there too. The
// changes are made by the file itself: another copy of the game may have written it a moment ago.
#define TRIGON_STORED_INT                                                             \
  "CASE WHEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 " \
  "THEN value ELSE 0 END"
constexpr const char* kSet =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value RETURNING value";
constexpr const char* kRaise =
    "INSERT INTO prefs(key, value) VALUES(?1, max(0, ?2)) "
    "ON CONFLICT(key) DO UPDATE SET value = max(" TRIGON_STORED_INT
    ", excluded.value) "
    "RETURNING value";
constexpr const char* kAdd =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = max(-2147483648, min(2147483647, " TRIGON_STORED_INT
    " + excluded.value)) RETURNING value";
#undef TRIGON_STORED_INT

class Statement {
 public:
  ~Statement() { sqlite3_finalize(stmt_); }
  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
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

int prepare(sqlite3* db, const char* sql, sqlite3_stmt** out) {
  return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
}

}  // namespace

Connection::~Connection() {
  for (sqlite3_stmt* s : {set, raise, add, version, readAll}) sqlite3_finalize(s);
  sqlite3_close(db);
}

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

bool readableWithoutSideFiles(const std::string& path, int rc) {
  if (rc != SQLITE_READONLY_DIRECTORY && rc != SQLITE_READONLY_CANTINIT) return false;
  std::error_code ec;
  const std::string log = path + "-wal";
  if (!std::filesystem::exists(log, ec)) return !ec;
  return std::filesystem::file_size(log, ec) == 0 && !ec;
}

bool readValues(const Connection& connection, PreferenceValues* values,
                std::vector<std::string>* ignored) {
  values->clear();
  ignored->clear();
  if (!connection.readAll) return true;
  sqlite3_stmt* stmt = connection.readAll;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = columnText(stmt, 0);
    sqlite3_int64 value = sqlite3_column_int64(stmt, 1);
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
      // Not something this game writes; the key reads as 0 until it is written again.
      ignored->push_back(std::move(key));
      continue;
    }
    values->insert_or_assign(std::move(key), static_cast<int>(value));
  }
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

Attempt tryOpen(const std::string& path, Access access, int (*onBusy)(void*, int), void* busyArg) {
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
  sqlite3_busy_handler(db, onBusy, busyArg);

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
      absent = false;
    }
  }

  auto connection = std::make_unique<Connection>();
  Connection& c = *connection;
  c.db = db;
  // From here the connection owns the file: it finalizes its statements before closing.
  auto giveUp = [&](int code, const std::string& doing) {
    Attempt refused;
    refused.outcome = isDamage(code) ? Outcome::Damaged : Outcome::Unusable;
    refused.rc = code;
    refused.reason = doing + ": " + sqlite3_errmsg(db);
    connection.reset();
    return refused;
  };
  if (access != Access::Immutable) {
    rc = prepare(db, "PRAGMA data_version", &c.version);
    if (rc != SQLITE_OK) return giveUp(rc, "preparing reads");
  }
  // A read-only file without the table simply holds nothing yet.
  if (!absent) {
    rc = prepare(db, "SELECT key, value FROM prefs", &c.readAll);
    if (rc != SQLITE_OK) return giveUp(rc, "preparing reads");
  }
  Attempt attempt;
  if (!readValues(c, &attempt.values, &attempt.ignored))
    return giveUp(sqlite3_extended_errcode(db), "reading the values");
  if (!readOnly) {
    for (auto [sql, out] : {std::pair{kSet, &c.set}, {kRaise, &c.raise}, {kAdd, &c.add}}) {
      rc = prepare(db, sql, out);
      if (rc != SQLITE_OK) return giveUp(rc, "preparing writes");
    }
  }
  attempt.outcome = Outcome::Opened;
  attempt.connection = std::move(connection);
  return attempt;
}

bool runChange(Connection& connection, ChangeKind kind, const std::string& key, int value,
               std::optional<int>* stored, std::string* message) {
  sqlite3_stmt* stmt = kind == ChangeKind::Set     ? connection.set
                       : kind == ChangeKind::Raise ? connection.raise
                                                   : connection.add;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(stmt, 2, value);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    *stored = sqlite3_column_int(stmt, 0);
    rc = sqlite3_step(stmt);
  }
  if (rc != SQLITE_DONE) *message = sqlite3_errmsg(connection.db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

BatchOutcome applyBatch(Connection& connection, const UnsavedBatch& batch,
                        PreferenceValues* stored, std::string* message) {
  sqlite3* db = connection.db;
  if (!connection.writable()) {
    *message = "the store cannot be written";
    return BatchOutcome::Failed;
  }
  auto rollBack = [&] {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return BatchOutcome::Failed;
  };
  auto fail = [&] {
    *message = sqlite3_errmsg(db);
    return rollBack();
  };
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  if (sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS unsaved_applied(id TEXT PRIMARY KEY)", nullptr,
                   nullptr, nullptr) != SQLITE_OK)
    return fail();
  {
    Statement note;
    if (sqlite3_prepare_v2(db, "INSERT INTO unsaved_applied(id) VALUES(?1) ON CONFLICT DO NOTHING",
                           -1, note.out(), nullptr) != SQLITE_OK)
      return fail();
    sqlite3_bind_text(note.get(), 1, batch.id.data(), static_cast<int>(batch.id.size()),
                      SQLITE_STATIC);
    if (sqlite3_step(note.get()) != SQLITE_DONE) return fail();
  }
  if (sqlite3_changes(db) == 0) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return BatchOutcome::AlreadyApplied;
  }
  PreferenceValues written;
  for (const UnsavedChange& change : batch.changes) {
    std::optional<int> holds;
    if (!runChange(connection, change.kind, change.key, change.value, &holds, message))
      return rollBack();
    if (holds) written.insert_or_assign(change.key, *holds);
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  for (auto& [key, value] : written) stored->insert_or_assign(key, value);
  return BatchOutcome::Applied;
}

}  // namespace trigon::sqlite_store
