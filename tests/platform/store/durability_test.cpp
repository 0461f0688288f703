// A write that has returned survives the game being killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::TempFolder;

constexpr int kRounds = 8;
constexpr int kKeys = 23;
constexpr unsigned kSeed = 20240611;

// Write number n of a round: a handful of keys are overwritten again and again, so both new rows
// and updates are cut off by the kill.
std::string keyOf(int n) {
  return "Counter" + std::to_string(n % kKeys);
}
int valueOf(int round, int n) {
  return round * 1'000'000 + n;
}

// The child: writes forever and reports the number of every write once setInt has returned.
[[noreturn]] void writeUntilKilled(const std::string& path, int round, int reportFd) {
  auto store = SqlitePreferenceStore::open(path);
  if (!store) ::_exit(3);
  for (int n = 0;; ++n) {
    store->setInt(keyOf(n), valueOf(round, n));
    if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(4);
  }
}

std::optional<int> readReport(int fd) {
  int n = 0;
  ssize_t got;
  while ((got = ::read(fd, &n, sizeof n)) < 0 && errno == EINTR) {
  }
  if (got != sizeof n) return std::nullopt;
  return n;
}

TEST(SqlitePreferenceStore, EveryReturnedWriteSurvivesTheProcessBeingKilled) {
  TempFolder folder;
  const std::string path = folder.file("preferences.sqlite3");
  std::mt19937 random(kSeed);
  std::map<std::string, int> expected;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", round " + std::to_string(round));
    // Round 0 is killed while it may still be creating the file.
    const int killAfter = round == 0 ? 0 : std::uniform_int_distribution<int>(1, 150)(random);
    const int extraDelayUs = std::uniform_int_distribution<int>(0, 1500)(random);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writeUntilKilled(path, round, fds[1]);
    }
    ::close(fds[1]);

    int lastReported = -1;
    while (lastReported + 1 < killAfter) {
      std::optional<int> n = readReport(fds[0]);
      ASSERT_TRUE(n.has_value()) << "the writer stopped by itself";
      lastReported = *n;
    }
    // Land the kill somewhere inside the next write rather than just after a report.
    std::this_thread::sleep_for(std::chrono::microseconds(extraDelayUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
    // Reports still in the pipe are writes that returned before the kill.
    while (std::optional<int> n = readReport(fds[0])) lastReported = *n;
    ::close(fds[0]);

    for (int n = 0; n <= lastReported; ++n) expected[keyOf(n)] = valueOf(round, n);
    const int inFlight = lastReported + 1;

    log::Capture cap;
    auto store = SqlitePreferenceStore::open(path);
    ASSERT_NE(store, nullptr) << cap.text();
    EXPECT_EQ(cap.errorCount(), 0) << cap.text();
    for (const auto& [key, value] : expected) {
      int stored = store->getInt(key);
      // The write that was cut off may or may not have reached the disk; any other difference
      // is a lost write.
      if (key == keyOf(inFlight) && stored == valueOf(round, inFlight)) continue;
      EXPECT_EQ(stored, value) << key << " after " << lastReported + 1 << " returned writes";
    }
    if (store->getInt(keyOf(inFlight)) == valueOf(round, inFlight)) {
      expected[keyOf(inFlight)] = valueOf(round, inFlight);
    }
    for (const std::string& name : folder.names()) {
      EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
  }
}

}  // namespace
}  // namespace trigon
