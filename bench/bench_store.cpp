// How long a change of the preference store keeps a frame waiting: on a free file (one durable
// transaction), and while another process holds the file's write lock (the change waits a few
// milliseconds, then is kept for a later write).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"

namespace {

std::string freshFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "trigon-bench-store-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

void writeToAFreeStore(benchmark::State& state) {
  const std::string folder = freshFolder();
  auto store = trigon::SqlitePreferenceStore::open(folder + "/preferences.sqlite3");
  int n = 0;
  for (auto _ : state) store->addInt("DiamonEarned", ++n % 2 ? 1 : -1);
  store.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(writeToAFreeStore)->Unit(benchmark::kMillisecond);

void writeBehindAnotherProcesssLock(benchmark::State& state) {
  const std::string folder = freshFolder();
  const std::string path = folder + "/preferences.sqlite3";
  auto store = trigon::SqlitePreferenceStore::open(path);
  store->setInt("DiamonEarned", 0);
  sqlite3* other = nullptr;
  sqlite3_open(path.c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  {
    trigon::log::Capture quiet;  // each refused write is logged
    int n = 0;
    for (auto _ : state) store->addInt("DiamonEarned", ++n % 2 ? 1 : -1);
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(writeBehindAnotherProcesssLock)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
