// The log file: what stands in its place, a full disk, and rotation at the size limit.
#include "platform/native/log_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace trigon {
namespace {

namespace fs = std::filesystem;

// Runs the log against real files, each test in a fresh temporary folder that is deleted with
// everything in it at the end of its scope. Some tests put something other than a plain file at
// the log's path and count the complaints sent to the callback; another writes past the size limit
// and reads both files back.
struct Folder {
  Folder() {
    // mkdtemp writes the name it chose over the six X's, so it needs a buffer of its own that can
    // be changed.
    std::string pattern = (fs::temp_directory_path() / "trigon-log-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
  std::string path;
};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogFile, WhatCannotHoldTheLogIsRefusedAtOnceAndSaidOnce) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& folder)> make;  // returns the log's path
  };
  const Case cases[] = {
      {"a FIFO nobody reads",
       [](const std::string& f) {
         ::mkfifo((f + "/trigon.log").c_str(), 0600);
         return f + "/trigon.log";
       }},
      {"a folder",
       [](const std::string& f) {
         fs::create_directory(f + "/trigon.log");
         return f + "/trigon.log";
       }},
      {"a link to a folder that is not there",
       [](const std::string& f) {
         // The folder "gone" is never made, so the link exists but a file cannot be created
         // through it.
         fs::create_symlink(f + "/gone/trigon.log", f + "/trigon.log");
         return f + "/trigon.log";
       }},
      {"a device", [](const std::string&) { return std::string("/dev/full"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the log, so the log is destroyed first and the folder is removed after it.
    Folder folder;
    std::vector<std::string> said;
    LogFile log(c.make(folder.path), LogFile::kDefaultLimit,
                [&](const std::string& why) { said.push_back(why); });
    // Opening a FIFO for writing normally blocks until a reader comes, so a log that simply opened
    // its path would hang here. The second append shows that the complaint is not repeated.
    log.append("info: one\n");
    log.append("error: two\n");
    EXPECT_FALSE(log.writable());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("cannot be written"), std::string::npos) << said[0];
  }
}

TEST(LogFile, AFifoWithAReaderIsRefusedToo) {
  Folder folder;
  const std::string path = folder.path + "/trigon.log";
  ::mkfifo(path.c_str(), 0600);
  // O_NONBLOCK lets this open return without a writer. With a reader present, opening for writing
  // would succeed, so the refusal has to come from what kind of file it is.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  int said = 0;
  LogFile log(path, LogFile::kDefaultLimit, [&](const std::string&) { ++said; });
  log.append("info: one\n");
  char buffer[16];
  // A read gives 0 when no writer has the FIFO open and -1 when one has but sent nothing; only a
  // positive count means that bytes arrived.
  EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "nothing reaches the FIFO";
  ::close(reader);
  EXPECT_EQ(said, 1);
}

TEST(LogFile, RotatesAtItsLimitKeepingTheNewestLinesInTwoFiles) {
  Folder folder;
  const std::string path = folder.path + "/trigon.log";
  constexpr int kLimit = 100;
  {
    LogFile log(path, kLimit, [](const std::string& why) { FAIL() << why; });
    // Starting at 100 keeps each line at 15 bytes: six make 90 and a seventh would make 105, over
    // the limit of 100. Thirty lines are 450 bytes, enough for several rotations.
    for (int i = 0; i < 30; ++i) log.append("info: line " + std::to_string(100 + i) + "\n");
  }
  const std::string current = readAll(path);
  const std::string older = readAll(path + ".1");
  EXPECT_LE(current.size(), size_t(kLimit));
  EXPECT_LE(older.size(), size_t(kLimit));
  EXPECT_NE(current.find("line 129\n"), std::string::npos) << current;
  // The older file ends where the current one begins: no line in between is missing.
  const int lastOlder = std::stoi(older.substr(older.rfind("line ") + 5));
  const int firstCurrent = std::stoi(current.substr(current.find("line ") + 5));
  EXPECT_EQ(lastOlder + 1, firstCurrent);
  EXPECT_FALSE(fs::exists(path + ".2"));

  // A new run appends to what the last one left.
  LogFile again(path, kLimit);
  again.append("info: x\n");
  EXPECT_NE(readAll(path).find("info: x\n"), std::string::npos);
}

}  // namespace
}  // namespace trigon
