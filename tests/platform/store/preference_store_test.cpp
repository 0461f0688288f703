// Reading and writing preferences: key and value fidelity, reopening, failed writes, fallbacks.
#include "platform/store/preference_store.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "tests/platform/store/refused_writes.h"
#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::TempFolder;

// The key is a std::string so that it carries its length, which lets a key with a NUL byte inside
// reach the store whole.
struct Entry {
  std::string key;
  int value;
};

// Keys that differ only in case, keys that would break a hand-built SQL text, and the value range.
const std::vector<Entry>& tricky() {
  // Keys must stay distinct: expectHolds wants each entry's own value back, and the reopening test
  // takes the size of this list as the number of rows on disk.
  static const std::vector<Entry> entries = {
      {"DiamonEarned", 12},
      {"diamonearned", -7},
      {"DIAMONEARNED", 0},
      {"Completed", INT_MAX},
      {"HintCount", INT_MIN},
      {"Sound", -1},
      {"it's", 1},
      {"\"quoted\"", 2},
      {"a;b", 3},
      {"x'); DROP TABLE prefs; --", 4},
      {"%_*", 5},
      {"", 6},
      {std::string("nul\0inside", 10), 7},
      {"Ünïcødé ключ", 8},
      {std::string(300, 'k'), 9},
  };
  return entries;
}

// The last three lookups probe keys that tricky() leaves out and that must read as 0, so adding
// one of them to the list with another value would break this check.
void expectHolds(const PreferenceStore& store, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    EXPECT_EQ(store.getInt(e.key), e.value) << "key \"" << e.key << '"';
  EXPECT_EQ(store.getInt("NeverWritten"), 0);
  // A store that treated keys as C strings would file "nul\0inside" under "nul" and answer 7 here.
  EXPECT_EQ(store.getInt("nul"), 0) << "a key must not be cut at a NUL byte";
  // This spelling differs from the stored ones only in case, so a lookup that ignores case could
  // answer 12 or -7.
  EXPECT_EQ(store.getInt("diamonEarned"), 0);
}

// The first pass writes a value that is sure to differ, since XOR with a nonzero constant changes
// every int: 12 becomes 23126, and 0 becomes 23130. The second pass is therefore a real overwrite
// for each key. XOR also cannot overflow at INT_MAX or INT_MIN, as an addition could.
void writeTwice(PreferenceStore& store, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) store.setInt(e.key, e.value ^ 0x5a5a);
  for (const Entry& e : entries) store.setInt(e.key, e.value);
}

// Counts through a connection of its own, so the answer comes from the file and not from anything
// a store holds in memory. Opening read-only also means a missing file is not created by looking.
int rowCount(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr);
  // If the query could not be prepared, `stmt` is still null; stepping it gives an error code
  // rather than a row, so the result is -1, which no real count can be.
  int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return count;
}

// What another connection reads for `key`; -1 when there is no such row.
int valueOnDisk(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
  // Length -1 makes SQLite read up to the first NUL, so this helper suits only keys without one
  // inside.
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  // A stored -1 would look like a missing row, so callers ask only about keys whose expected value
  // is not negative.
  int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

// Returns void because ASSERT_EQ leaves the function with a plain return. sqlite3_open creates the
// file when it is absent, which lets a test lay down a table before any store has opened the path.
void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
  sqlite3_free(message);
  sqlite3_close(db);
}

// Root may write whatever the permissions say, so under root `run` goes to a child process that
// has become the unprivileged user `nobody`; it hands back what it saw as text.
constexpr uid_t kNobody = 65534;

// `run` reports through its returned text because an expectation that fails in the forked child
// would not be counted in the parent. Trouble with the pipe, the fork or the change of user also
// comes back as text, which then fails the caller's comparison.
std::string withoutPrivileges(const std::function<std::string()>& run) {
  if (::geteuid() != 0) return run();
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(fds[0]);
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    std::string seen = dropped ? run() : "could not drop privileges";
    // Leaving with _exit skips destructors and exit handlers, so the child does not clean up or
    // report on behalf of the test process it was copied from.
    if (::write(fds[1], seen.data(), seen.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string seen;
  char buffer[4096];
  ssize_t got;
  // The loop ends when no write end is open any more, which is why the parent closes its own
  // first. Reading comes before waitpid because a child with more text than the pipe holds would
  // block in write and never exit.
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0)
    seen.append(buffer, static_cast<size_t>(got));
  ::close(fds[0]);
  ::waitpid(child, nullptr, 0);
  return seen;
}

TEST(MemoryPreferenceStore, KeepsEveryKeyVerbatimAndTheLastValueWritten) {
  MemoryPreferenceStore store;
  writeTwice(store, tricky());
  expectHolds(store, tricky());
}

TEST(SqlitePreferenceStore, KeepsEveryKeyVerbatimAndTheLastValueAcrossReopening) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  log::Capture cap;
  {
    auto store = SqlitePreferenceStore::open(path);
    ASSERT_NE(store, nullptr);
    writeTwice(*store, tricky());
    expectHolds(*store, tricky());
  }
  // The first store was destroyed with its block, so what is read from here on has come back from
  // the file.
  auto reopened = SqlitePreferenceStore::open(path);
  ASSERT_NE(reopened, nullptr);
  expectHolds(*reopened, tricky());
  // One row per key: nothing was split, merged or dropped by a key's contents.
  EXPECT_EQ(rowCount(path), static_cast<int>(tricky().size()));
  EXPECT_EQ(cap.errorCount(), 0) << cap.text();
}

// Goes through four stages on one store: a stretch of refused writes, the write that ends it, a
// refused value written again, and a refused value left for closing.
TEST(SqlitePreferenceStore, FailedWriteIsLoggedKeepsTheNewValueAndSavesItOnceWritesWork) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  auto store = SqlitePreferenceStore::open(path);
  ASSERT_NE(store, nullptr);
  store->setInt("HintCount", 3);

  // The disk refuses every write for a while.
  std::optional<testing::RefusedWrites> refused;
  // Holding the helper in an optional lets the refusal be switched on with emplace and off with
  // reset several times in one test.
  refused.emplace();
  log::Capture cap;
  store->setInt("HintCount", 2);
  store->setInt("Rate", 1);
  store->setInt("Completed", 5);
  store->setInt("Completed", 6);
  // The run goes on with what the player did, not with what the disk holds.
  EXPECT_EQ(store->getInt("HintCount"), 2);
  EXPECT_EQ(store->getInt("Rate"), 1);
  EXPECT_EQ(store->getInt("Completed"), 6);
  EXPECT_EQ(cap.errorCount(), 1) << "one line for the whole stretch\n" << cap.text();
  // The single line names the first key that was refused and carries the reason given by the
  // failed commit.
  EXPECT_TRUE(cap.contains("\"HintCount\"")) << cap.text();
  EXPECT_TRUE(cap.contains("disk says no")) << cap.text();
  EXPECT_EQ(valueOnDisk(path, "HintCount"), 3);

  // The next write that gets through takes the unsaved ones along; a newer value of the same key
  // replaces the unsaved one.
  refused.reset();
  cap.clear();
  // This one call has to bring three rows up to date: HintCount goes from 3 straight to 1, without
  // the refused 2, while Rate and Completed arrive with their last values, 1 and 6.
  store->setInt("HintCount", 1);
  EXPECT_EQ(valueOnDisk(path, "HintCount"), 1);
  EXPECT_EQ(valueOnDisk(path, "Rate"), 1);
  EXPECT_EQ(valueOnDisk(path, "Completed"), 6);
  EXPECT_EQ(cap.errorCount(), 0) << cap.text();

  // Writing a refused value again is not skipped as unchanged.
  refused.emplace();
  store->setInt("Sound", 1);
  refused.reset();
  // The store already answers 1 for Sound, but no row exists yet. Skipping the write because the
  // value looks equal would leave valueOnDisk at -1.
  store->setInt("Sound", 1);
  EXPECT_EQ(valueOnDisk(path, "Sound"), 1);

  // Closing makes a last try.
  refused.emplace();
  store->setInt("DiamonEarned", 12);
  // The refusal is lifted before the store goes and no other write follows, so only closing can
  // carry the 12 to disk.
  refused.reset();
  store.reset();
  auto reopened = SqlitePreferenceStore::open(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->getInt("HintCount"), 1);
  EXPECT_EQ(reopened->getInt("Rate"), 1);
  EXPECT_EQ(reopened->getInt("Completed"), 6);
  EXPECT_EQ(reopened->getInt("DiamonEarned"), 12);
}

TEST(SqlitePreferenceStore, KeepsWhatItCouldNotSaveBesideItWhenItClosesOrNamesWhatIsLost) {
  for (bool keptFileBlocked : {false, true}) {
    SCOPED_TRACE(keptFileBlocked ? "a folder stands where the kept changes go" : "kept beside");
    TempFolder folder;
    const std::string path = folder.file("preferences.sqlite3");
    const std::string kept = folder.file("preferences.unsaved.json");
    // A folder under the kept file's name makes it impossible to write that file, leaving the log
    // as the last place for the change.
    if (keptFileBlocked) std::filesystem::create_directory(kept);
    auto store = SqlitePreferenceStore::open(path);
    ASSERT_NE(store, nullptr);
    store->setInt("Completed", 3);
    std::optional<testing::RefusedWrites> refused;
    refused.emplace();
    log::Capture cap;
    store->setInt("Completed", 4);
    store.reset();
    // One error is for the refused write, the other for closing, which says either where the
    // change was kept or that it is lost.
    EXPECT_EQ(cap.errorCount(), 2) << cap.text();
    if (keptFileBlocked) {
      EXPECT_TRUE(cap.contains("\"Completed\" = 4")) << cap.text();
      EXPECT_TRUE(cap.contains("lost")) << cap.text();
      EXPECT_TRUE(std::filesystem::is_directory(kept)) << "not ours to move";
      EXPECT_EQ(valueOnDisk(path, "Completed"), 3);
      continue;
    }
    EXPECT_TRUE(cap.contains(kept)) << cap.text();
    // While the file still refuses, opening keeps the change waiting; once it accepts, the
    // change is written and the kept file goes.
    EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("Completed"), 3);
    EXPECT_EQ(valueOnDisk(path, "Completed"), 3);
    EXPECT_TRUE(std::filesystem::exists(kept));
    refused.reset();
    // The temporary store closes at the end of the statement, so the checks below see the file
    // after a full open and close.
    EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("Completed"), 4);
    EXPECT_EQ(valueOnDisk(path, "Completed"), 4);
    EXPECT_FALSE(std::filesystem::exists(kept));
  }
}

TEST(SqlitePreferenceStore, AStoreThatCannotBeWrittenIsStillReadAndChangesLastTheRun) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    bool fileReadOnly, folderReadOnly;
  };
  const Case cases[] = {
      {"read-only file", true, false},
      {"read-only folder", false, true},
      {"both", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.file("preferences.sqlite3");
    {
      auto store = SqlitePreferenceStore::open(path);
      ASSERT_NE(store, nullptr);
      store->setInt("Completed", 3);
      store->setInt("DiamonEarned", 12);
    }
    // Under root the store is opened as `nobody`, who must own both the folder and the file.
    // Otherwise ownership alone would block writing, and the cases with only one of them read-only
    // would not differ from "both".
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
    if (c.fileReadOnly) fs::permissions(path, fs::perms(0444));
    if (c.folderReadOnly) fs::permissions(folder.path(), fs::perms(0555));

    std::string seen = withoutPrivileges([&] {
      log::Capture cap;
      auto store = SqlitePreferenceStore::open(path);
      if (!store) return "not opened\n" + cap.text();
      std::string seen = "Completed=" + std::to_string(store->getInt("Completed")) +
                         " DiamonEarned=" + std::to_string(store->getInt("DiamonEarned"));
      store->setInt("Completed", 4);
      seen += " then Completed=" + std::to_string(store->getInt("Completed"));
      store.reset();
      seen += cap.contains("preferences cannot be saved") ? " (said so)" : " (silent)";
      // The log goes after the first newline, so the comparison below covers only the summary line
      // while a failure still prints the whole log.
      return seen + " errors=" + std::to_string(cap.errorCount()) + "\n" + cap.text();
    });
    // Being read-only is said once and the value lost at closing once; the refused write itself
    // has nothing new to say.
    EXPECT_TRUE(
        seen.starts_with("Completed=3 DiamonEarned=12 then Completed=4 (said so) errors=2\n"))
        << seen;

    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(path, fs::perms(0644));
    // The 4 was visible during the run only; the disk keeps the 3 saved before the permissions
    // changed.
    EXPECT_EQ(valueOnDisk(path, "Completed"), 3);
    EXPECT_EQ(valueOnDisk(path, "DiamonEarned"), 12);
  }
}

TEST(SqlitePreferenceStore, StoredValuesThatAreNotThirtyTwoBitIntegersReadAsZero) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  // The INTEGER column still holds 'many' as text and 1.5 as a real, because SQLite converts a
  // value only when nothing is lost.
  runSql(path,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         "INSERT INTO prefs VALUES('Completed', 9), ('Huge', 1099511627776), "
         "('Text', 'many'), ('Half', 1.5);");
  log::Capture cap;
  auto store = SqlitePreferenceStore::open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("Completed"), 9);
  // 1099511627776 is 2 to the power 40, whose low 32 bits are all zero, so plain truncation would
  // give 0 as well. The error count below is what shows that the value was rejected.
  EXPECT_EQ(store->getInt("Huge"), 0);
  EXPECT_EQ(store->getInt("Text"), 0);
  EXPECT_EQ(store->getInt("Half"), 0);
  EXPECT_EQ(cap.errorCount(), 3) << cap.text();
  // An unreadable value is a matter for its own key; the file must not be moved aside as damaged,
  // since Completed is still good.
  for (const std::string& name : folder.names()) EXPECT_EQ(name.find("damaged"), std::string::npos);

  store->setInt("Huge", 5);
  store.reset();
  EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("Huge"), 5);
}

TEST(SqlitePreferenceStore, RefusesAPathThatIsAFolderAndLeavesItAlone) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  std::filesystem::create_directory(path);
  log::Capture cap;
  auto store = SqlitePreferenceStore::open(path);
  // An unusable path still yields a store, one that reports it is not saving.
  EXPECT_FALSE(store->saving());
  store->setInt("Sound", 1);
  EXPECT_EQ(store->getInt("Sound"), 1) << "the run goes on with the change";
  store->retrySaving();
  store->retrySaving();
  store.reset();
  // Cannot be used, and the change is kept beside it at closing; the write and the retries have
  // nothing new to say.
  EXPECT_EQ(cap.errorCount(), 2) << cap.text();
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // Comparing the full set of names also rules out a moved-aside copy or any other leftover.
  EXPECT_EQ(folder.names(),
            (std::set<std::string>{"preferences.sqlite3", "preferences.unsaved.json"}));
}

TEST(OpenPreferenceStore, CreatesTheDataFolderAndKeepsPreferencesThere) {
  TempFolder folder;
  // Neither `share` nor `trigon` exists yet, so both levels have to be created.
  const std::string dataDir = folder.file("share/trigon");
  openPreferenceStore(dataDir)->setInt("Background", 2);
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir + "/preferences.sqlite3"));
  EXPECT_EQ(openPreferenceStore(dataDir)->getInt("Background"), 2);
}

TEST(OpenPreferenceStore, RunsOnMemoryWithAnErrorWhenTheFolderCannotBeMade) {
  TempFolder folder;
  // A regular file in the middle of the path stops the folder from being made even for root, which
  // permissions would not.
  testing::writeBytes(folder.file("plain-file"), "not a folder");
  log::Capture cap;
  auto store = openPreferenceStore(folder.file("plain-file/trigon"));
  ASSERT_NE(store, nullptr);
  EXPECT_GE(cap.errorCount(), 1);
  EXPECT_TRUE(cap.contains("plain-file/trigon")) << cap.text();
  store->setInt("Sound", 1);
  EXPECT_EQ(store->getInt("Sound"), 1);
}

}  // namespace
}  // namespace trigon
