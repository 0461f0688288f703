// A damaged preference store is kept aside, byte for byte, and the game starts from defaults.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Puts a damaged or unexpected file where the store belongs, opens the store, and expects the file
// to be moved aside unchanged under a ".damaged-" name while a working, empty store takes its
// place. The table in damages() supplies the kinds of damage, and the first test takes every one
// through opening, writing and reopening. The other tests cover a second damage and a leftover
// write-ahead log. The damaged bytes must be read before the store is opened, because opening
// moves them.
constexpr const char* kStoreName = "preferences.sqlite3";

std::vector<std::string> keptCopies(const TempFolder& folder) {
  std::vector<std::string> copies;
  const std::string prefix = std::string(kStoreName) + ".damaged-";
  for (const std::string& name : folder.names()) {
    // SQLite's side files go along under the copy's name plus their suffix; they are left out so
    // that one damage counts as one copy.
    bool sideFile = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with(prefix) && !sideFile) copies.push_back(folder.file(name));
  }
  return copies;
}

// Returns void because ASSERT_EQ needs that. A failed open ends only this helper, and the calling
// test goes on.
void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A real store with enough rows to span several pages.
void fillStore(const std::string& path) {
  // The keys are 46 to 48 bytes long, so 400 rows hold about 19,000 bytes of keys alone, more than
  // four pages of 4096. The store closes on return, before the caller reads the file.
  auto store = SqlitePreferenceStore::open(path);
  for (int i = 0; i < 400; ++i)
    store->setInt("Level" + std::to_string(i) + std::string(40, 'x'), i);
}

struct Damage {
  const char* name;
  // Leaves the damaged file at the path with no connection to it open.
  std::function<void(const std::string& path)> apply;
};

const std::vector<Damage>& damages() {
  static const std::vector<Damage> all = {
      {"garbage bytes",
       [](const std::string& path) {
         std::string garbage;
         // A fixed pattern, the same on every run: 11, 48, 85 and so on, repeating after 251
         // bytes. It does not begin with the SQLite header.
         for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>((i * 37 + 11) % 251));
         writeBytes(path, garbage);
       }},
      {"broken pages inside a real store",
       [](const std::string& path) {
         fillStore(path);
         std::string bytes = readBytes(path);
         // Makes sure that the range overwritten below, bytes 4096 to 12287, lies inside the file.
         ASSERT_GT(bytes.size(), 4u * 4096);
         // Pages 2 and 3 hold the table's b-tree; the header on page 1 still says SQLite.
         for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
         writeBytes(path, bytes);
       }},
      {"a broken index page, which the integrity check reports over several lines",
       [](const std::string& path) {
         // The temporary store closes at the end of this statement, so the file is complete when
         // it is read.
         SqlitePreferenceStore::open(path)->setInt("Completed", 3);
         std::string bytes = readBytes(path);
         // One page each for the schema, the table and the key index. Any other layout would put
         // the damage below in the wrong place.
         ASSERT_EQ(bytes.size(), 3u * 4096);
         // Page 3 holds the index of the keys.
         for (size_t i = 0; i < 4096; ++i)
           bytes[2 * 4096 + i] = static_cast<char>((i * 37 + 11) % 251);
         writeBytes(path, bytes);
       }},
      {"value column of the wrong type",
       [](const std::string& path) {
         // A perfectly readable database: only the declared column type is wrong, so an integrity
         // check alone would not notice it.
         runSql(path,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);"
                "INSERT INTO prefs VALUES('Completed', '12');");
       }},
      {"table without a primary key",
       [](const std::string& path) {
         runSql(path, "CREATE TABLE prefs(key TEXT, value INTEGER NOT NULL);");
       }},
      {"prefs is a view",
       [](const std::string& path) {
         // Reading through the view would give 3 for Completed, so the zero expected later shows
         // that it was not used.
         runSql(path, "CREATE VIEW prefs AS SELECT 'Completed' AS key, 3 AS value;");
       }},
      // Nothing in a store is run: this trigger would write without end at the first write.
      {"a trigger that never ends",
       [](const std::string& path) {
         // Starts from a real store with a value in it, so the trigger added next is the only
         // thing wrong.
         SqlitePreferenceStore::open(path)->setInt("Completed", 3);
         runSql(path,
                "CREATE TABLE junk(n);"
                "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN INSERT INTO junk WITH RECURSIVE "
                "c(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM c) SELECT n FROM c; END;");
       }},
      {"another table beside prefs",
       [](const std::string& path) {
         SqlitePreferenceStore::open(path)->setInt("Completed", 3);
         runSql(path, "CREATE TABLE notes(text);");
       }},
      {"a view beside prefs",
       [](const std::string& path) {
         SqlitePreferenceStore::open(path)->setInt("Completed", 3);
         runSql(path, "CREATE VIEW everything AS SELECT * FROM prefs;");
       }},
      {"an index of its own",
       [](const std::string& path) {
         // The key's own index comes with its primary key; this extra one is enough to have the
         // store refused.
         SqlitePreferenceStore::open(path)->setInt("Completed", 3);
         runSql(path, "CREATE INDEX by_value ON prefs(value);");
       }},
      {"a column that computes itself",
       [](const std::string& path) {
         // The generated column would build a million zero bytes for each row whenever it is read.
         runSql(path,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, "
                "big AS (zeroblob(1000000)));");
       }},
  };
  return all;
}

TEST(DamagedPreferenceStore, IsMovedAsideByteForByteWithOneErrorAndTheStoreStartsEmpty) {
  for (const Damage& damage : damages()) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    const std::string path = folder.file(kStoreName);
    damage.apply(path);
    // Taken now, since the path will hold the new store after opening.
    const std::string damagedBytes = readBytes(path);

    log::Capture cap;
    auto store = SqlitePreferenceStore::open(path);
    ASSERT_NE(store, nullptr) << cap.text();
    EXPECT_EQ(store->getInt("Completed"), 0);
    // The store with broken pages held 7 under this key; no values are rescued from a damaged
    // file.
    EXPECT_EQ(store->getInt("Level7" + std::string(40, 'x')), 0);

    std::vector<std::string> copies = keptCopies(folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(readBytes(copies[0]) == damagedBytes);
    EXPECT_EQ(cap.errorCount(), 1) << cap.text();
    const std::string said = cap.text();
    // A logged message ends with a newline, so exactly one means one message on one line, even
    // where SQLite reports several.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1)
        << "the message runs over several lines: " << said;
    EXPECT_TRUE(cap.contains(copies[0])) << cap.text();

    // The fresh store is a working one, and reopening it is not mistaken for damage.
    store->setInt("Completed", 4);
    // Closes the store and empties the log first, so that the error count below belongs to the
    // reopening alone.
    store.reset();
    cap.clear();
    auto reopened = SqlitePreferenceStore::open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("Completed"), 4);
    EXPECT_EQ(cap.errorCount(), 0) << cap.text();
    EXPECT_EQ(keptCopies(folder).size(), 1u);
  }
}

TEST(DamagedPreferenceStore, ALaterDamageNeverOverwritesTheFirstKeptCopy) {
  TempFolder folder;
  const std::string path = folder.file(kStoreName);
  const std::string first(3000, 'A');
  const std::string second(3000, 'B');

  writeBytes(path, first);
  // Opening moves the first damage aside, and the new store closes at the end of the statement.
  // The next line then overwrites it, and the 30 with it.
  SqlitePreferenceStore::open(path)->setInt("DiamonEarned", 30);
  writeBytes(path, second);
  log::Capture cap;
  auto store = SqlitePreferenceStore::open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("DiamonEarned"), 0);

  // Both damages happen within the same second here, so the names must differ by more than time.
  std::vector<std::string> copies = keptCopies(folder);
  ASSERT_EQ(copies.size(), 2u);
  // The order of the names does not tell which copy came first, so the content decides.
  int firstAt = readBytes(copies[0]) == first ? 0 : 1;
  EXPECT_TRUE(readBytes(copies[firstAt]) == first);
  EXPECT_TRUE(readBytes(copies[1 - firstAt]) == second);
  // The capture began after the first damage, so this message is about the second copy.
  EXPECT_TRUE(cap.contains(copies[1 - firstAt])) << cap.text();
}

TEST(DamagedPreferenceStore, TakesItsWriteAheadLogAlongSoTheNewStoreCannotReplayIt) {
  TempFolder folder;
  const std::string path = folder.file(kStoreName);
  writeBytes(path, std::string(4096, 'Z'));
  const std::string oldLog = "old write-ahead log" + std::string(2000, 'w');
  // SQLite looks for a log under the database's name plus "-wal", so one left behind would sit
  // beside the new store as if it were its own.
  writeBytes(path + "-wal", oldLog);

  auto store = SqlitePreferenceStore::open(path);
  ASSERT_NE(store, nullptr);
  std::vector<std::string> copies = keptCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(readBytes(copies[0]) == std::string(4096, 'Z'));
  // The log keeps the copy's name plus the suffix, so the two still belong together.
  EXPECT_TRUE(readBytes(copies[0] + "-wal") == oldLog);

  store->setInt("Selection", 1);
  store.reset();
  // SQLite removes its log when the last connection closes, so neither the old log nor a new one
  // may remain.
  EXPECT_EQ(folder.names().count(std::string(kStoreName) + "-wal"), 0u);
  EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("Selection"), 1);
}

}  // namespace
}  // namespace trigon
