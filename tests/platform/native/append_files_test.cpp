// Compacting an append-only file: only past its limit, never while another copy holds it; the
// data folder's append-only files are never written through a link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/native/log_file.h"
#include "platform/native/posix_append_files.h"

namespace trigon {
namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PosixAppendFiles, CompactsOnlyPastTheLimitAndNotWhileAnotherCopyHoldsTheFile) {
  std::string pattern = (fs::temp_directory_path() / "trigon-append-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  PosixAppendFiles files(dir);
  std::string error;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(files.append("box", "line\n", error)) << error;
  auto firstLine = [](std::string_view text) { return std::string(text.substr(0, 5)); };

  EXPECT_EQ(files.compact("box", 50, firstLine), 50u) << "at the limit: left alone";
  EXPECT_EQ(readAll(dir + "/box").size(), 50u);
  {
    // Another copy of the game is compacting (or appending): this one waits for its turn.
    const int other = ::open((dir + "/box.lock").c_str(), O_RDWR);
    ASSERT_EQ(::flock(other, LOCK_SH), 0);
    EXPECT_EQ(files.compact("box", 10, firstLine), std::nullopt);
    ::close(other);
  }
  EXPECT_EQ(files.compact("box", 10, firstLine), 5u);
  EXPECT_EQ(readAll(dir + "/box"), "line\n");
  ASSERT_TRUE(files.append("box", "next\n", error));
  EXPECT_EQ(readAll(dir + "/box"), "line\nnext\n");
  EXPECT_EQ(files.compact("missing", 10, firstLine), std::nullopt);
  fs::remove_all(dir);
}

// A link in the data folder must not make the game append to whatever it points at.
TEST(DataFolderFiles, NeitherTheOutboxNorTheLogWritesThroughALink) {
  std::string pattern = (fs::temp_directory_path() / "trigon-append-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  const std::string victim = dir + "/elsewhere.txt";
  std::ofstream(victim) << "the user's own file\n";
  fs::create_symlink(victim, dir + "/outbox");
  fs::create_symlink(victim, dir + "/trigon.log");

  PosixAppendFiles files(dir);
  std::string error;
  EXPECT_FALSE(files.append("outbox", "event\n", error));
  EXPECT_NE(error.find("outbox"), std::string::npos) << error;
  EXPECT_EQ(files.compact("outbox", 0, [](std::string_view) { return std::string(); }),
            std::nullopt);
  int refused = 0;
  {
    LogFile log(dir + "/trigon.log", LogFile::kDefaultLimit,
                [&](const std::string&) { ++refused; });
    log.append("error: one\n");
    EXPECT_FALSE(log.writable());
  }
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(readAll(victim), "the user's own file\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace trigon
