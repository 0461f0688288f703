// A store that cannot be written at start: the menu says progress cannot be saved, the next
// level change finds it writable once it is, and the line is gone from the next menu.
#include <stdlib.h>

#include <filesystem>

#include "tests/scenes/screen_fixture.h"

namespace trigon::testing {
namespace {

namespace fs = std::filesystem;

// A data folder whose store's place is taken by a folder: nothing can be opened there.
std::string blockedDataDir() {
  std::string pattern = (fs::temp_directory_path() / "trigon-saving-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  fs::create_directory(dir + "/preferences.sqlite3");
  return dir;
}

class SavingNotice : public ScreenFixture {
 protected:
  SavingNotice() : ScreenFixture(HeadlessConfig{1080, 1920, blockedDataDir(), false}) {}
  ~SavingNotice() override { fs::remove_all(dataDir()); }
  std::string dataDir() { return engine().dataDir(); }
};

TEST_F(SavingNotice, ShowsWhileTheStoreCannotBeWrittenAndGoesOnceALevelChangeSavesAgain) {
  const std::string dir = dataDir();
  launchToMenu();
  EXPECT_TRUE(shown("SavingNotice"));
  EXPECT_FALSE(prefs().saving());

  // The cause goes away while the player is on the menu; the next level load saves again.
  fs::remove(dir + "/preferences.sqlite3");
  gm().PlayLevel(1);
  host.frames(2);
  EXPECT_TRUE(prefs().saving());
  EXPECT_TRUE(fs::is_regular_file(dir + "/preferences.sqlite3"));

  gm().GotoMenu();  // reloads the main scene, which builds the menu afresh
  host.frames(2);
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));
  EXPECT_FALSE(shown("SavingNotice"));
}

}  // namespace
}  // namespace trigon::testing
