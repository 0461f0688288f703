// The attribution client's outbox: one JSON line per event in the data folder, kept across runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/attribution_client.h"
#include "analytics/outbox_compaction.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/native/posix_append_files.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

namespace fs = std::filesystem;

class Outbox : public ::testing::Test {
 protected:
  // The process id and test name keep tests running side by side out of each other's folders.
  // Clearing the folder first removes leftovers of an earlier process that had the same id.
  Outbox() {
    dir = fs::temp_directory_path() /
          ("trigon-outbox-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Outbox() override { fs::remove_all(dir); }

  // A fresh engine run on `dataDir`, with the client on a tiny scene.
  AttributionClient& run(const fs::path& dataDir) {
    Services services;
    services.prefs = &prefs;
    services.dataDir = dataDir.string();
    // The old engine was given a pointer to `files`, so it has to go before the files do.
    // Preferences and the captured log stay, as they would across real restarts.
    engine.reset();
    files.reset();
    // An empty path leaves the engine without a file service, which is the memory-only case.
    if (!dataDir.empty()) {
      files = std::make_unique<PosixAppendFiles>(dataDir.string());
      services.files = files.get();
    }
    engine = std::make_unique<Engine>(services);
    AttributionClient* made = nullptr;
    // The builder fills `made` while loadSceneNow runs. The client belongs to this engine, so the
    // reference returned ends with the next call of run.
    engine->registerScene(1, [&made](Scene& s) {
      made = &s.create("Attribution").addComponent<AttributionClient>();
    });
    engine->loadSceneNow(1);
    return *made;
  }

  // Parsing throws on a line that is not whole JSON, so a broken line fails the test rather than
  // being skipped.
  std::vector<nlohmann::json> outboxLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / AttributionClient::kOutboxFile);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  fs::path dir;
  MemoryPreferenceStore prefs;
  log::Capture logged;
  std::unique_ptr<PosixAppendFiles> files;
  // Declared after `files` and `prefs`, and therefore destroyed before them.
  std::unique_ptr<Engine> engine;
};

TEST_F(Outbox, EachEventIsAppendedAsOneLineAndEarlierRunsAreKept) {
  run(dir).sendEvent("First_time_Gameplay", {{"Date:", "6/15/2023 2:05:09 PM"}});
  // Replaces the first engine and its client, so the first event can only come from the file when
  // the lines are read below.
  AttributionClient& second = run(dir);
  second.sendEvent("UsageDuration", {{"2:05 PM", "0"}});
  second.sendEvent("HintUsage_OnLevel_7", {{"Level_7", "True"}});

  const auto lines = outboxLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "First_time_Gameplay");
  EXPECT_EQ(lines[0]["params"]["Date:"], "6/15/2023 2:05:09 PM");
  EXPECT_EQ(lines[1]["params"]["2:05 PM"], "0");
  EXPECT_EQ(lines[2]["event"], "HintUsage_OnLevel_7");
  EXPECT_TRUE(lines[2]["sent"].is_string());
  // Only this run's events are in memory.
  EXPECT_EQ(second.events().size(), 2u);

  struct stat info {};
  ASSERT_EQ(::stat((dir / AttributionClient::kOutboxFile).c_str(), &info), 0);
  // Only the file's owner may read or write it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(logged.errorCount(), 0);
}

// The seeded line has no newline. The client must start a new one before its event and leave the
// fragment untouched. The lines are read by hand because outboxLines would throw on the fragment.
TEST_F(Outbox, ALineCutOffByACrashDoesNotSwallowTheNextEvent) {
  std::ofstream(dir / AttributionClient::kOutboxFile) << R"({"event":"UsageDur)";
  run(dir).sendEvent("UsageDuration", {{"2:05 PM", "1"}});
  std::ifstream in(dir / AttributionClient::kOutboxFile);
  std::string cut, next;
  std::getline(in, cut);
  std::getline(in, next);
  EXPECT_EQ(cut, R"({"event":"UsageDur)");
  EXPECT_EQ(nlohmann::json::parse(next)["event"], "UsageDuration");
}

TEST_F(Outbox, AnUnwritableOutboxIsReportedOnceAndEventsAreStillTaken) {
  // A data folder path that is a plain file can never hold the outbox (root included).
  const fs::path blocked = dir / "not-a-folder";
  std::ofstream(blocked) << "x";
  AttributionClient& client = run(blocked);
  // Three failed writes give one error in the log, while all three events remain in memory.
  for (int i = 0; i < 3; ++i) client.sendEvent("UsageDuration", {{"14:05", std::to_string(i)}});

  EXPECT_EQ(client.events().size(), 3u);
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_TRUE(logged.contains("analytics-outbox.jsonl"));
}

// Having no data folder is a normal way to run, so unlike a blocked folder it logs no error.
TEST_F(Outbox, WithoutADataFolderEventsStayInMemory) {
  AttributionClient& client = run({});
  client.sendEvent("UsageDuration", {{"14:05", "1"}});
  EXPECT_EQ(client.outboxPath(), "");
  EXPECT_EQ(client.events().size(), 1u);
  EXPECT_EQ(logged.errorCount(), 0);
}

// The old run's 1000 play times go from 0 to 999 * 60 = 59940 seconds. Of its lines only the hint
// and that last total remain, followed by the new event.
TEST_F(Outbox, PastItsLimitDropsOnlyPlayTimeLinesThatALaterOneOfTheirRunSupersedes) {
  {
    std::ofstream out(dir / AttributionClient::kOutboxFile);
    out << R"({"event":"HintUsage_OnLevel_5","params":{"Level_5":"True"},"sent":"x","run":"old"})"
        << "\n";
    for (int s = 0; s < 1000; ++s)
      out << R"({"event":"UsageDuration","params":{"9:00 AM":")" << s * 60
          << R"("},"sent":"2026-12-24T09:00:00Z","run":"old"})"
          << "\n";
  }
  // Makes sure the seeded file is really past the limit; below it, the test would say nothing
  // about compaction.
  ASSERT_GT(fs::file_size(dir / AttributionClient::kOutboxFile), kOutboxLimit);
  run(dir).sendEvent("UsageDuration", {{"2:05 PM", "0"}});
  const auto lines = outboxLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "HintUsage_OnLevel_5");
  EXPECT_EQ(lines[1]["params"]["9:00 AM"], "59940") << "the old run's whole play time is kept";
  EXPECT_EQ(lines[2]["params"]["2:05 PM"], "0");
  // The new run has its own name, so its play time of 0 does not supersede the old run's total.
  EXPECT_NE(lines[2]["run"], "old");
}

}  // namespace
}  // namespace trigon
