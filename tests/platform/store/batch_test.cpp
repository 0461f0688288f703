// Changes that belong together are written together; a spend never takes what is not there; a
// change that waited to be written never overwrites a newer value another copy saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/platform/store/refused_writes.h"
#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::RefusedWrites;
using testing::TempFolder;
using testing::writeBytes;

// Takes batches of changes through two layers: resolveBatch(), which works out values and outcomes
// from a lookup function alone, and SqlitePreferenceStore, which brings them to a file. The store
// tests open one path several times to act as several running copies, and a RefusedWrites object
// makes writes fail for as long as it lives. A change that could not be written stays visible in
// its own store and waits for retrySaving(), or goes into a file beside the store at closing.
TEST(PreferenceBatch, EachKindOfChangeAppliesAsItsRuleSays) {
  const PreferenceValues held = {
      {"Completed", 4}, {"DiamonEarned", 16}, {"HintCount", 1}, {"Kept", 7}, {"Big", 2147483646}};
  struct Case {
    const char* name;
    PreferenceBatch batch;
    PreferenceValues written;
    std::vector<bool> applied;
  };
  PreferenceChange spend{"HintCount", ChangeKind::Spend, 1};
  PreferenceChange spendTwo{"HintCount", ChangeKind::Spend, 2};
  // Pays only while Completed is below 5. The condition sees earlier changes of the same batch:
  // with 4 held the payment makes 16 + 4 = 20, but once a raise to 5 stands before it, it pays
  // nothing. The order within a batch therefore matters.
  PreferenceChange payOnce = addChange("DiamonEarned", 4);
  payOnce.onlyBelowKey = "Completed";
  payOnce.onlyBelow = 5;
  PreferenceChange stale = setChange("Kept", 9);
  // The value the change was based on. Kept holds 7, so this set has been overtaken.
  stale.expected = 6;
  PreferenceChange fresh = setChange("Level", 3);
  // Level is not held and reads as 0, so this set still matches. It is dropped all the same when
  // it shares a batch with the stale one.
  fresh.expected = 0;
  const std::vector<Case> cases = {
      {"a first win pays and raises",
       {payOnce, raiseChange("Completed", 5)},
       {{"DiamonEarned", 20}, {"Completed", 5}},
       {true, true}},
      {"a win already counted pays nothing",
       {raiseChange("Completed", 5), payOnce},
       {{"Completed", 5}},
       {true, false}},
      {"a spend takes what is there", {spend}, {{"HintCount", 0}}, {true}},
      {"a spend never goes below zero", {spendTwo}, {}, {false}},
      {"adds stop at the int limit", {addChange("Big", 5)}, {{"Big", 2147483647}}, {true}},
      {"a raise never lowers", {raiseChange("Completed", 2)}, {{"Completed", 4}}, {true}},
      {"waiting sets stand back together when one key moved on",
       {fresh, stale},
       {},
       {false, false}},
      {"waiting sets apply where nothing moved", {fresh}, {{"Level", 3}}, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchResult result = resolveBatch(c.batch, [&](std::string_view key) {
      auto it = held.find(key);
      return it == held.end() ? 0 : it->second;
    });
    // Applied does not mean that the value changed: the raise to 2 counts as applied and writes
    // back the 4 already held.
    EXPECT_EQ(result.written, c.written);
    ASSERT_EQ(result.outcomes.size(), c.applied.size());
    for (size_t i = 0; i < c.applied.size(); ++i)
      EXPECT_EQ(result.outcomes[i].applied, c.applied[i]) << i;
  }
}

// Each case has a folder of its own with the store's file in it.
class StoreBatches : public ::testing::Test {
 protected:
  TempFolder folder;
  // Declared after the folder because members are initialized in order and the path is taken from
  // it.
  const std::string path = folder.file("preferences.sqlite3");
};

TEST_F(StoreBatches, ABatchTheDiskRefusesIsWrittenWholeLaterAndNeverInPart) {
  auto store = SqlitePreferenceStore::open(path);
  // Saved before writes are refused, so the file has an old value to compare with.
  store->setInt("Completed", 2);
  const PreferenceBatch win = {addChange("DiamonEarned", 4), raiseChange("Completed", 3),
                               setChange("KeptLevel", 0)};
  {
    RefusedWrites refused;
    log::Capture cap;
    store->apply(win);
    EXPECT_EQ(store->getInt("DiamonEarned"), 4) << "the run goes on with the win";
    // A newly opened store shows what the file holds: neither the payment nor the raise has
    // reached it.
    EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("DiamonEarned"), 0);
    EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("Completed"), 2);
  }
  // Writes work again here, and one retry has to bring over the whole batch.
  store->retrySaving();
  auto other = SqlitePreferenceStore::open(path);
  EXPECT_EQ(other->getInt("DiamonEarned"), 4);
  EXPECT_EQ(other->getInt("Completed"), 3);
}

TEST_F(StoreBatches, TwoCopiesSpendingTheLastPointSpendItOnce) {
  auto first = SqlitePreferenceStore::open(path);
  first->setInt("HintCount", 1);
  auto second = SqlitePreferenceStore::open(path);
  // Both copies have now read 1, so the first one's value is out of date once the second spends.
  // The spend must be decided by what the file holds.
  EXPECT_EQ(first->getInt("HintCount"), 1);
  EXPECT_EQ(second->getInt("HintCount"), 1);
  EXPECT_TRUE(second->spendInt("HintCount", 1));
  EXPECT_FALSE(first->spendInt("HintCount", 1)) << "the point is gone";
  // The refused spend also brought this copy up to date with the file.
  EXPECT_EQ(first->getInt("HintCount"), 0);
  EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("HintCount"), 0);
}

TEST_F(StoreBatches, AWaitingSetNeverOverwritesWhatAnotherCopySavedMeanwhile) {
  // The copy behind could not write its kept level; the other copy kept a newer one since.
  // Whether the change waits for the rest of the run or in the file beside the store, the
  // newer level stays, and a change nobody overtook is still written.
  for (bool keptBeside : {false, true}) {
    SCOPED_TRACE(keptBeside ? "kept beside the store at closing" : "written later in the run");
    TempFolder here;
    const std::string file = here.file("preferences.sqlite3");
    auto behind = SqlitePreferenceStore::open(file);
    behind->setInt("KeptLevel", 4);
    auto ahead = SqlitePreferenceStore::open(file);
    // An optional lets the refusal be ended and begun again within one turn of the loop.
    std::optional<RefusedWrites> refused;
    refused.emplace();
    behind->apply({setChange("KeptLevel", 5), setChange("KeptCount", 2)});
    // A change of its own, outside the batch, so it must survive when the overtaken batch is
    // dropped.
    behind->setInt("Sound", 1);
    refused.reset();
    ahead->apply({setChange("KeptLevel", 7), setChange("KeptCount", 3)});
    if (keptBeside) {
      refused.emplace();
      // Closing while writes are still refused leaves the side file as the only place for the
      // waiting changes.
      behind.reset();
      refused.reset();
      EXPECT_TRUE(here.names().contains("preferences.unsaved.json"));
    } else {
      behind->retrySaving();
      behind.reset();
    }
    // In the turn that kept them beside the store, this opening has to take up the side file and
    // judge each waiting change against the newer values.
    auto now = SqlitePreferenceStore::open(file);
    EXPECT_EQ(now->getInt("KeptLevel"), 7);
    EXPECT_EQ(now->getInt("KeptCount"), 3) << "none of the older level's keys";
    EXPECT_EQ(now->getInt("Sound"), 1);
  }
}

TEST_F(StoreBatches, AStoreFileOfFarMoreValuesThanTheGameWritesIsMovedAside) {
  // Reading it would take unbounded work; no store of ours holds more than a few hundred keys.
  sqlite3* db = nullptr;
  // Built with SQLite directly and in sound form, so only the 250000 rows can be the reason for
  // refusing it.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
               "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 250000) "
               "INSERT INTO prefs SELECT 'Key' || n, n FROM c;",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  log::Capture cap;
  auto store = SqlitePreferenceStore::open(path);
  // The old file held 7 for this key; zero shows that none of its values were taken over.
  EXPECT_EQ(store->getInt("Key7"), 0);
  EXPECT_TRUE(cap.contains("far more work")) << cap.text();
  store->setInt("Completed", 3);
  EXPECT_EQ(SqlitePreferenceStore::open(path)->getInt("Completed"), 3);
}

}  // namespace
}  // namespace trigon
