// Compacting an append-only file: only past its limit, never while another copy holds it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace
}  // namespace trigon
