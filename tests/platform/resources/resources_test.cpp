// A designer's resource folder: only plain files count; anything else reads as missing.
#include "platform/resources/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace trigon {
namespace {

namespace fs = std::filesystem;

// Fills a temporary folder with one plain file and several things that are not, then checks that
// only the plain file gives a text.
TEST(ResourceFolder, OnlyAPlainFileIsReadAndAnythingElseIsMissing) {
  const fs::path dir =
      fs::temp_directory_path() / ("trigon-resources-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Folder.json");
  std::ofstream(dir / "Plain.json") << R"({"1":[[0]]})";
  ASSERT_EQ(::mkfifo((dir / "Pipe.json").c_str(), 0600), 0);
  // Reading /dev/zero never reaches an end, so following this link would hang the test instead of
  // failing it.
  fs::create_symlink("/dev/zero", dir / "Device.json");

  Resources resources;
  // The same name is embedded and in the folder, so the next check shows that the folder wins.
  resources.addEmbedded("Plain", "embedded");
  resources.setOverrideDir(dir.string());
  EXPECT_EQ(resources.text("Plain"), R"({"1":[[0]]})");
  for (const char* name : {"Folder", "Pipe", "Device", "Absent"})
    EXPECT_FALSE(resources.text(name).has_value()) << name;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace trigon
