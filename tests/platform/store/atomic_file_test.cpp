// Replacing files atomically: new content in place, folders made, failures reported and tidied.
#include "platform/store/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/store/temp_folder.h"

namespace trigon {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Replaces files with writeFileAtomically() inside throwaway folders and checks the content, the
// names left behind and the error text. The failure cases each prepare an obstacle in a fresh
// folder and return the target to write. This search covers the whole tree by the ".tmp-" mark in
// the name, so a leftover is found in whichever folder it was made.
std::vector<std::string> temporaryFilesUnder(const std::string& root) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

TEST(WriteFileAtomically, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.file("SolutionData.json");
  // Much longer than the new content, so writing over it without truncating would leave old bytes
  // at the end.
  writeBytes(path, std::string(10000, 'o'));
  // The explicit length of 16 keeps the zero byte and what follows; without it the string would
  // end at the zero.
  const std::string content = std::string("{\"a\":1}\n\0binary\xff", 16);

  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, content, &error)) << error;
  EXPECT_TRUE(readBytes(path) == content);
  EXPECT_EQ(folder.names(), std::set<std::string>{"SolutionData.json"});

  // Empty content is a real replacement: the file stays, with no bytes in it.
  ASSERT_TRUE(writeFileAtomically(path, "", &error)) << error;
  EXPECT_EQ(readBytes(path), "");
}

TEST(WriteFileAtomically, CreatesMissingFolders) {
  TempFolder folder;
  const std::string path = folder.file("data/Resources/hints/Hint.json");
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "[1,2]", &error)) << error;
  EXPECT_EQ(readBytes(path), "[1,2]");
}

TEST(WriteFileAtomically, FailsWithAnErrorAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    std::function<std::string(const TempFolder&)> targetIn;
  };
  const std::vector<Case> cases = {
      // Running as root ignores permission bits, so a folder that cannot exist forces failure.
      {"folder below a regular file",
       [](const TempFolder& f) {
         // A regular file stands where a folder is needed, so the missing folders cannot be made.
         writeBytes(f.file("notes.txt"), "keep me");
         return f.file("notes.txt/out/file.json");
       }},
      {"target is a folder",
       [](const TempFolder& f) {
         // The folder is not empty, so a file cannot be renamed over it.
         std::filesystem::create_directories(f.file("out.json/inside"));
         return f.file("out.json");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string target = c.targetIn(folder);
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(temporaryFilesUnder(folder.path()).empty());
    // Only the first case makes this file; the failed write must not have touched it.
    if (std::filesystem::exists(folder.file("notes.txt"))) {
      EXPECT_EQ(readBytes(folder.file("notes.txt")), "keep me");
    }
    EXPECT_FALSE(writeFileAtomically(target, "again", nullptr)) << "a null error is allowed";
  }
}

}  // namespace
}  // namespace trigon
