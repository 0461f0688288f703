// Reading and writing preferences: key and value fidelity, reopening, failed writes, fallbacks.
#include "platform/store/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::TempFolder;

struct Entry {
  std::string key;
  int value;
};

// Keys that differ only in case, keys that would break a hand-built SQL text, and the value range.
const std::vector<Entry>& tricky() {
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

void expectHolds(const PreferenceStore& store, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    EXPECT_EQ(store.getInt(e.key), e.value) << "key \"" << e.key << '"';
  EXPECT_EQ(store.getInt("NeverWritten"), 0);
  EXPECT_EQ(store.getInt("nul"), 0) << "a key must not be cut at a NUL byte";
  EXPECT_EQ(store.getInt("diamonEarned"), 0);
}

void writeTwice(PreferenceStore& store, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) store.setInt(e.key, e.value ^ 0x5a5a);
  for (const Entry& e : entries) store.setInt(e.key, e.value);
}

int rowCount(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr);
  int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return count;
}

void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
  sqlite3_free(message);
  sqlite3_close(db);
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
  auto reopened = SqlitePreferenceStore::open(path);
  ASSERT_NE(reopened, nullptr);
  expectHolds(*reopened, tricky());
  // One row per key: nothing was split, merged or dropped by a key's contents.
  EXPECT_EQ(rowCount(path), static_cast<int>(tricky().size()));
  EXPECT_EQ(cap.errorCount(), 0) << cap.text();
}

TEST(SqlitePreferenceStore, FailedWriteIsLoggedKeepsTheOldValueAndLaterWritesWork) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  auto store = SqlitePreferenceStore::open(path);
  ASSERT_NE(store, nullptr);
  store->setInt("HintCount", 3);

  // Another connection makes the database refuse both kinds of write the store makes.
  runSql(path,
         "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk "
         "says no'); END;"
         "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk "
         "says no'); END;");
  log::Capture cap;
  store->setInt("HintCount", 2);
  store->setInt("Rate", 1);
  EXPECT_EQ(store->getInt("HintCount"), 3);
  EXPECT_EQ(store->getInt("Rate"), 0);
  EXPECT_EQ(cap.errorCount(), 2) << cap.text();
  EXPECT_TRUE(cap.contains("\"HintCount\"")) << cap.text();
  EXPECT_TRUE(cap.contains("disk says no")) << cap.text();

  runSql(path, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
  store->setInt("HintCount", 2);
  store->setInt("Rate", 1);
  store.reset();
  auto reopened = SqlitePreferenceStore::open(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->getInt("HintCount"), 2);
  EXPECT_EQ(reopened->getInt("Rate"), 1);
}

TEST(SqlitePreferenceStore, StoredValuesThatAreNotThirtyTwoBitIntegersReadAsZero) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  runSql(path,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         "INSERT INTO prefs VALUES('Completed', 9), ('Huge', 1099511627776), "
         "('Text', 'many'), ('Half', 1.5);");
  log::Capture cap;
  auto store = SqlitePreferenceStore::open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("Completed"), 9);
  EXPECT_EQ(store->getInt("Huge"), 0);
  EXPECT_EQ(store->getInt("Text"), 0);
  EXPECT_EQ(store->getInt("Half"), 0);
  EXPECT_EQ(cap.errorCount(), 3) << cap.text();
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
  EXPECT_EQ(SqlitePreferenceStore::open(path), nullptr);
  EXPECT_EQ(cap.errorCount(), 1) << cap.text();
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(folder.names(), std::set<std::string>{"preferences.sqlite3"});
}

TEST(OpenPreferenceStore, CreatesTheDataFolderAndKeepsPreferencesThere) {
  TempFolder folder;
  const std::string dataDir = folder.file("share/trigon");
  openPreferenceStore(dataDir)->setInt("Background", 2);
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir + "/preferences.sqlite3"));
  EXPECT_EQ(openPreferenceStore(dataDir)->getInt("Background"), 2);
}

TEST(OpenPreferenceStore, RunsOnMemoryWithAnErrorWhenTheFolderCannotBeMade) {
  TempFolder folder;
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
