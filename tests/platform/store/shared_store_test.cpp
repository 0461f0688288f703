// Two copies of the game on one store, another program holding the file's lock, and a store that
// cannot be written at start: nothing saved goes back, nothing changed is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::TempFolder;

// Another program's connection to the store's file, holding its write lock while it lives.
class LockHolder {
 public:
  // `exclusive`: the other program keeps even readers out (its own locking mode).
  LockHolder(const std::string& path, bool exclusive) {
    sqlite3_open(path.c_str(), &db_);
    if (exclusive) sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    const char* begin = exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    ok_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK &&
          (!exclusive || sqlite3_exec(db_, "UPDATE prefs SET value = value WHERE 0", nullptr,
                                      nullptr, nullptr) == SQLITE_OK);
  }
  ~LockHolder() { release(); }
  bool ok() const { return ok_; }
  void release() {
    if (!db_) return;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

int valueOnDisk(const std::string& path, const char* key) {
  return SqlitePreferenceStore::open(path)->getInt(key);
}

// Each case has a folder of its own with the store's file in it.
class SharedPreferenceStore : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
};

TEST_F(SharedPreferenceStore, TwoCopiesNeverRollBackProgressOrLoseDiamonds) {
  // Each copy read the store when it opened; which one writes first must not matter.
  for (bool olderCopyFirst : {true, false}) {
    SCOPED_TRACE(olderCopyFirst ? "the copy that read less writes first" : "it writes last");
    const std::string file =
        folder.file(olderCopyFirst ? "older-first.sqlite3" : "older-last.sqlite3");
    auto behind = SqlitePreferenceStore::open(file);  // the copy still at level 4
    auto ahead = SqlitePreferenceStore::open(file);
    auto playBehind = [&] {
      EXPECT_GE(behind->raiseInt("Completed", 4), 4);
      behind->addInt("DiamonEarned", 16);
    };
    if (olderCopyFirst) playBehind();
    ahead->raiseInt("Completed", 60);
    EXPECT_EQ(ahead->addInt("DiamonEarned", 240), olderCopyFirst ? 256 : 240);
    if (!olderCopyFirst) playBehind();

    // The other copy's progress is seen without reopening, and the level select opens on it.
    EXPECT_EQ(behind->getInt("Completed"), 60);
    EXPECT_EQ(ahead->getInt("DiamonEarned"), 256);
    behind.reset();
    ahead.reset();
    EXPECT_EQ(valueOnDisk(file, "Completed"), 60);
    EXPECT_EQ(valueOnDisk(file, "DiamonEarned"), 256);
  }
}

TEST_F(SharedPreferenceStore, ChangesSaturateAndStartFromZeroOverValuesThisGameNeverWrites) {
  auto store = SqlitePreferenceStore::open(path);
  store->setInt("DiamonEarned", 2147483600);
  EXPECT_EQ(store->addInt("DiamonEarned", 100), 2147483647);
  EXPECT_EQ(store->raiseInt("Fresh", -5), 0) << "a key never written reads as 0";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "UPDATE prefs SET value = 'many' WHERE key = 'DiamonEarned'", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  log::Capture cap;
  EXPECT_EQ(store->addInt("DiamonEarned", 4), 4);
  EXPECT_EQ(store->raiseInt("Completed", 3), 3);
}

TEST_F(SharedPreferenceStore, AWriteBehindAnotherProgramsLockIsKeptAndSavedOnceTheLockIsGone) {
  auto store = SqlitePreferenceStore::open(path);
  store->setInt("Completed", 7);
  store->setInt("DiamonEarned", 28);
  {
    LockHolder other(path, false);
    ASSERT_TRUE(other.ok());
    log::Capture cap;
    EXPECT_EQ(store->raiseInt("Completed", 8), 8);
    EXPECT_EQ(store->addInt("DiamonEarned", 4), 32);
    EXPECT_EQ(store->addInt("DiamonEarned", 4), 36);
    EXPECT_FALSE(store->saving());
    EXPECT_TRUE(cap.contains("locked")) << cap.text();
    store->retrySaving();  // a level change while the lock is still held
    EXPECT_EQ(store->getInt("DiamonEarned"), 36);
  }
  // Meanwhile another copy saved progress of its own; the kept changes add to it.
  SqlitePreferenceStore::open(path)->addInt("DiamonEarned", 100);
  store->retrySaving();
  EXPECT_TRUE(store->saving());
  store.reset();
  EXPECT_EQ(valueOnDisk(path, "Completed"), 8);
  EXPECT_EQ(valueOnDisk(path, "DiamonEarned"), 136);
}

TEST_F(SharedPreferenceStore, AStoreLockedAtStartIsReadAndSavesOnceALevelChangeFindsItFree) {
  {
    auto first = SqlitePreferenceStore::open(path);
    first->setInt("Completed", 12);
    first->setInt("DiamonEarned", 48);
  }
  LockHolder other(path, true);
  ASSERT_TRUE(other.ok());
  log::Capture cap;
  auto store = SqlitePreferenceStore::open(path);
  EXPECT_EQ(cap.errorCount(), 1) << cap.text();
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(store->getInt("Completed"), 12) << "saved progress stays readable";
  EXPECT_EQ(store->getInt("DiamonEarned"), 48);
  store->raiseInt("Completed", 13);
  store->addInt("DiamonEarned", 4);
  store->retrySaving();
  store->retrySaving();
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(store->getInt("Completed"), 13);

  other.release();
  store->retrySaving();
  EXPECT_TRUE(store->saving());
  store.reset();
  EXPECT_EQ(valueOnDisk(path, "Completed"), 13);
  EXPECT_EQ(valueOnDisk(path, "DiamonEarned"), 52);
  for (const std::string& name : folder.names()) EXPECT_EQ(name.find("damaged"), std::string::npos);
}

int linesWith(const log::Capture& cap, const std::string& text) {
  int count = 0;
  for (size_t at = cap.text().find(text); at != std::string::npos;
       at = cap.text().find(text, at + 1))
    ++count;
  return count;
}

TEST_F(SharedPreferenceStore, ChangesStillLockedOutAtClosingAreSavedWhenTheStoreNextOpens) {
  const std::string kept = folder.file("preferences.unsaved.json");
  {
    auto first = SqlitePreferenceStore::open(path);
    first->setInt("Completed", 1);
    first->setInt("DiamonEarned", 4);
  }
  LockHolder other(path, true);
  ASSERT_TRUE(other.ok());
  {
    // Two runs close while the other program still holds the file; the second keeps the first
    // run's changes along with its own.
    auto store = SqlitePreferenceStore::open(path);
    store->raiseInt("Completed", 2);
    store->addInt("DiamonEarned", 8);
    store->setInt("SoundToogle", 0);
    log::Capture cap;
    store.reset();
    EXPECT_TRUE(cap.contains("kept them in")) << cap.text();
    EXPECT_FALSE(cap.contains("lost")) << cap.text();
  }
  ASSERT_TRUE(std::filesystem::exists(kept));
  {
    auto store = SqlitePreferenceStore::open(path);
    store->raiseInt("Completed", 3);
    store->addInt("DiamonEarned", 2);
  }
  other.release();

  log::Capture cap;
  auto reopened = SqlitePreferenceStore::open(path);
  EXPECT_EQ(cap.errorCount(), 0) << cap.text();
  EXPECT_EQ(reopened->getInt("Completed"), 3);
  EXPECT_EQ(reopened->getInt("DiamonEarned"), 14);
  EXPECT_EQ(reopened->getInt("SoundToogle"), 0);
  EXPECT_FALSE(std::filesystem::exists(kept)) << "removed once written";
  reopened.reset();
  EXPECT_EQ(valueOnDisk(path, "DiamonEarned"), 14) << "the diamonds are added once";
}

TEST_F(SharedPreferenceStore, ALockedStretchIsLoggedOnceNotForEveryChange) {
  auto store = SqlitePreferenceStore::open(path);
  store->setInt("Completed", 1);
  log::Capture cap;
  for (int stretch = 0; stretch < 2; ++stretch) {
    LockHolder other(path, false);
    ASSERT_TRUE(other.ok());
    for (int i = 0; i < 5; ++i) store->addInt("DiamonEarned", 1);
    store->raiseInt("Completed", 2 + stretch);
    other.release();
    store->setInt("HintCount", stretch);  // the first write after the lock goes saves them all
    EXPECT_TRUE(store->saving());
  }
  EXPECT_EQ(linesWith(cap, "could not write"), 2) << cap.text();
  EXPECT_EQ(cap.errorCount(), 2) << cap.text();
  store.reset();
  EXPECT_EQ(valueOnDisk(path, "DiamonEarned"), 10);
  EXPECT_EQ(valueOnDisk(path, "Completed"), 3);
}

}  // namespace
}  // namespace trigon
