// Changes a closing store could not write are kept beside it and written, once, by the next open.
#include <gtest/gtest.h>

#include <filesystem>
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

constexpr const char* kStoreName = "preferences.sqlite3";
constexpr const char* kKeptName = "preferences.unsaved.json";

std::string keptFile(const std::string& changes, const std::string& id = "run-1") {
  return R"({"unsaved": [{"id": ")" + id + R"(", "changes": [)" + changes + "]}]}";
}

TEST(KeptPreferenceChanges, EachKindIsWrittenAsItWasMadeAndOnlyOnce) {
  TempFolder folder;
  const std::string path = folder.file(kStoreName);
  {
    auto store = SqlitePreferenceStore::open(path);
    store->setInt("Completed", 10);
    store->setInt("Level", 3);
    store->setInt("DiamonEarned", 20);
    store->setInt("SoundToogle", 1);
    store->setInt("Mixed", 100);
  }
  struct Case {
    const char* key;
    int expected;
  };
  const std::vector<Case> cases = {
      {"Completed", 10},     // raise to 4 never lowers a bigger saved value
      {"Level", 7},          // raise to 7 lifts a smaller one
      {"DiamonEarned", 28},  // add 8
      {"SoundToogle", 0},    // set
      {"Mixed", 3},          // add 5, set 2, add 1: in the order they were made
      {"Fresh", 6},          // a key the store never held
  };
  const std::string text = keptFile(
      R"({"key": "Completed", "kind": "raise", "value": 4},
         {"key": "Level", "kind": "raise", "value": 7},
         {"key": "DiamonEarned", "kind": "add", "value": 8},
         {"key": "SoundToogle", "kind": "set", "value": 0},
         {"key": "Mixed", "kind": "add", "value": 5},
         {"key": "Mixed", "kind": "set", "value": 2},
         {"key": "Mixed", "kind": "add", "value": 1},
         {"key": "Fresh", "kind": "add", "value": 6})");
  writeBytes(folder.file(kKeptName), text);

  // The second round is the file coming back after it was written (a crash before its removal,
  // or another copy offering it again): nothing is added twice.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first open" : "the same file offered again");
    if (round == 1) writeBytes(folder.file(kKeptName), text);
    log::Capture cap;
    auto store = SqlitePreferenceStore::open(path);
    EXPECT_EQ(cap.errorCount(), 0) << cap.text();
    for (const Case& c : cases) EXPECT_EQ(store->getInt(c.key), c.expected) << c.key;
    EXPECT_FALSE(folder.names().contains(kKeptName));
  }
  auto store = SqlitePreferenceStore::open(path);
  for (const Case& c : cases) EXPECT_EQ(store->getInt(c.key), c.expected) << c.key << " on disk";
}

TEST(KeptPreferenceChanges, ADamagedFileIsMovedAsideAndTheStoreGoesOn) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
      {"cut off mid-write",
       keptFile(R"({"key": "Completed", "kind": "raise", "val)").substr(0, 60)},
      {"an unknown kind", keptFile(R"({"key": "DiamonEarned", "kind": "double", "value": 8})")},
      {"a value past 32 bits",
       keptFile(R"({"key": "DiamonEarned", "kind": "add", "value": 8589934592})")},
      {"a batch without an id", R"({"unsaved": [{"changes": []}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.file(kStoreName);
    SqlitePreferenceStore::open(path)->setInt("DiamonEarned", 20);
    writeBytes(folder.file(kKeptName), c.bytes);

    log::Capture cap;
    auto store = SqlitePreferenceStore::open(path);
    EXPECT_EQ(cap.errorCount(), 1) << cap.text();
    EXPECT_TRUE(cap.contains("damaged")) << cap.text();
    EXPECT_EQ(store->getInt("DiamonEarned"), 20) << "none of a damaged file is written";
    std::vector<std::string> copies;
    for (const std::string& name : folder.names()) {
      if (name.starts_with(std::string(kKeptName) + ".damaged-")) copies.push_back(name);
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(folder.file(copies.front())), c.bytes) << "kept byte for byte";
    EXPECT_FALSE(folder.names().contains(kKeptName));
    EXPECT_EQ(store->addInt("DiamonEarned", 4), 24);
    EXPECT_TRUE(store->saving());
  }
}

}  // namespace
}  // namespace trigon
