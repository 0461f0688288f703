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

// The whole schema of a store: the table of values, and the ids of kept batches already
// written. A file holding anything else (another table, a trigger, a view, an index) is not one
// this game wrote, and nothing in it is run.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kCreateApplied =
    "CREATE TABLE IF NOT EXISTS unsaved_applied(id TEXT PRIMARY KEY)";
// A value that is not a 32-bit integer reads as 0, so the changes start from 0 there too.
constexpr const char* kGet =
    "SELECT CASE WHEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647 "
    "THEN value ELSE 0 END FROM prefs WHERE key = ?1";
constexpr const char* kSet =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// No statement of ours needs more than a sliver of this (the check of a store of a few hundred
// keys runs some thousands of steps); a file that needs more is not a store this game wrote.
constexpr int kStepsPerTick = 1000;
constexpr long kTicksPerOperation = 1000;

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
  if ((rc & 0xff) == SQLITE_INTERRUPT) {
    // Only the work budget stops a statement: the file needs more than any store of ours.
    attempt.outcome = Outcome::Damaged;
    attempt.rc = rc;
    attempt.reason = doing + ": it takes far more work to read than any preference store";
    closeUntouched(db);
    return attempt;
  }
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

// SQLite keeps a table's statement as it was written, less "IF NOT EXISTS".
std::string storedForm(std::string sql) {
  const std::string clause = "IF NOT EXISTS ";
  if (const size_t at = sql.find(clause); at != std::string::npos) sql.erase(at, clause.size());
  return sql;
}

std::string normalised(std::string_view sql) {
  std::string out;
  for (char c : sql) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
  return out;
}

// Empty when the file holds our schema and nothing else; otherwise what is wrong. `absent`:
// the file holds nothing yet.
std::string schemaMisfit(sqlite3* db, int* rc, bool* absent) {
  struct Object {
    std::string type, name, sql;
    bool hasSql;
  };
  std::vector<Object> objects;
  *rc = runQuery(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
    objects.push_back({columnText(row, 0), columnText(row, 1), columnText(row, 2),
                       sqlite3_column_type(row, 2) != SQLITE_NULL});
  });
  if (*rc != SQLITE_OK) return "";
  bool prefs = false;
  for (const Object& o : objects) {
    const auto ours = [&](const char* type, const char* name, const char* sql) {
      if (o.type != type || o.name != name) return false;
      return sql ? o.hasSql && normalised(o.sql) == normalised(storedForm(sql)) : !o.hasSql;
    };
    if (ours("table", "prefs", kCreateTable)) {
      prefs = true;
      continue;
    }
    if (ours("index", "sqlite_autoindex_prefs_1", nullptr) ||
        ours("table", "unsaved_applied", kCreateApplied) ||
        ours("index", "sqlite_autoindex_unsaved_applied_1", nullptr))
      continue;
    if (o.name == "prefs") return o.type + " prefs has an unexpected shape";
    return "it holds " + o.type + " " + o.name + ", which is not part of a preference store";
  }
  *absent = !prefs;
  if (!prefs && !objects.empty()) return "it holds no table prefs";
  return "";
}

// Counts the work of one operation; past the budget SQLite stops the statement.
int onProgress(void* budget) {
  auto* ticks = static_cast<long*>(budget);
  return ++*ticks > kTicksPerOperation ? 1 : 0;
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
  for (sqlite3_stmt* s : {get, set, version, readAll}) sqlite3_finalize(s);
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
  // A link in the store's place is not followed: the game writes only files of its own.
  flags |= SQLITE_OPEN_NOFOLLOW;
  auto ticks = std::make_unique<long>(0);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) return failed(db, rc, "opening");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_handler(db, onBusy, busyArg);
  sqlite3_progress_handler(db, kStepsPerTick, onProgress, ticks.get());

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
  if (const std::string misfit = schemaMisfit(db, &rc, &absent); !misfit.empty())
    return damaged(db, misfit);
  if (rc != SQLITE_OK) return failed(db, rc, "reading the schema");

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
  c.ticks = std::move(ticks);
  // From here the connection owns the file: it finalizes its statements before closing.
  auto giveUp = [&](int code, const std::string& doing) {
    Attempt refused;
    refused.outcome =
        isDamage(code) || (code & 0xff) == SQLITE_INTERRUPT ? Outcome::Damaged : Outcome::Unusable;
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
    for (auto [sql, out] : {std::pair{kGet, &c.get}, {kSet, &c.set}}) {
      rc = prepare(db, sql, out);
      if (rc != SQLITE_OK) return giveUp(rc, "preparing writes");
    }
  }
  attempt.outcome = Outcome::Opened;
  attempt.connection = std::move(connection);
  return attempt;
}

namespace {
CommitFault& commitFault() {
  static CommitFault fault;
  return fault;
}

// The commit of the transaction under way, unless a test's hook refuses it.
bool commit(Connection& connection, std::string* message) {
  if (const CommitFault& fault = commitFault()) {
    if (std::optional<std::string> refused = fault()) {
      *message = *refused;
      return false;
    }
  }
  if (sqlite3_exec(connection.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *message = sqlite3_errmsg(connection.db);
  return false;
}
}  // namespace

void setCommitFault(CommitFault fault) {
  commitFault() = std::move(fault);
}

void Connection::startOperation() {
  if (ticks) *ticks = 0;
}

namespace {

// The value the file holds for `key` now (0 when it holds none); false when it cannot be read.
bool readStored(Connection& connection, const std::string& key, int* value, std::string* message) {
  sqlite3_stmt* stmt = connection.get;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  int rc = sqlite3_step(stmt);
  *value = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
  if (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) *message = sqlite3_errmsg(connection.db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool writeStored(Connection& connection, const std::string& key, int value, std::string* message) {
  sqlite3_stmt* stmt = connection.set;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(stmt, 2, value);
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) *message = sqlite3_errmsg(connection.db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

// Inside an open transaction: reads what the batch needs, then writes what it changes.
bool writeGroup(Connection& connection, const PreferenceBatch& batch, BatchResult* result,
                std::string* message) {
  bool readFailed = false;
  *result = resolveBatch(batch, [&](std::string_view key) {
    int value = 0;
    if (!readFailed && !readStored(connection, std::string(key), &value, message))
      readFailed = true;
    return value;
  });
  if (readFailed) return false;
  for (const auto& [key, value] : result->written)
    if (!writeStored(connection, key, value, message)) return false;
  return true;
}

bool exec(Connection& connection, const char* sql, std::string* message) {
  if (sqlite3_exec(connection.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *message = sqlite3_errmsg(connection.db);
  return false;
}

void rollBack(Connection& connection) {
  if (!sqlite3_get_autocommit(connection.db))
    sqlite3_exec(connection.db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace

bool writeBatch(Connection& connection, const PreferenceBatch& batch, BatchResult* result,
                std::string* message) {
  if (!connection.writable()) {
    *message = "the store cannot be written";
    return false;
  }
  connection.startOperation();
  // Taking the write lock first makes the values read below the ones the changes apply to.
  if (exec(connection, "BEGIN IMMEDIATE", message) &&
      writeGroup(connection, batch, result, message) && commit(connection, message))
    return true;
  // A commit that failed part way may leave its transaction open and hold back every later write.
  rollBack(connection);
  return false;
}

BatchOutcome applyBatch(Connection& connection, const UnsavedBatch& batch, PreferenceValues* stored,
                        std::string* message) {
  sqlite3* db = connection.db;
  if (!connection.writable()) {
    *message = "the store cannot be written";
    return BatchOutcome::Failed;
  }
  connection.startOperation();
  auto fail = [&] {
    rollBack(connection);
    return BatchOutcome::Failed;
  };
  if (!exec(connection, "BEGIN IMMEDIATE", message) || !exec(connection, kCreateApplied, message))
    return fail();
  {
    Statement note;
    if (sqlite3_prepare_v2(db, "INSERT INTO unsaved_applied(id) VALUES(?1) ON CONFLICT DO NOTHING",
                           -1, note.out(), nullptr) != SQLITE_OK) {
      *message = sqlite3_errmsg(db);
      return fail();
    }
    sqlite3_bind_text(note.get(), 1, batch.id.data(), static_cast<int>(batch.id.size()),
                      SQLITE_STATIC);
    if (sqlite3_step(note.get()) != SQLITE_DONE) {
      *message = sqlite3_errmsg(db);
      return fail();
    }
  }
  if (sqlite3_changes(db) == 0) {
    rollBack(connection);
    return BatchOutcome::AlreadyApplied;
  }
  PreferenceValues written;
  for (const PreferenceBatch& group : batch.groups) {
    BatchResult result;
    if (!writeGroup(connection, group, &result, message)) return fail();
    for (auto& [key, value] : result.written) written.insert_or_assign(key, value);
  }
  if (!commit(connection, message)) return fail();
  for (auto& [key, value] : written) stored->insert_or_assign(key, value);
  return BatchOutcome::Applied;
}

}  // namespace trigon::sqlite_store
