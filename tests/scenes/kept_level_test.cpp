// The level in play is kept when the app is closed or killed: the tiles on the board come back
// where they were, the rest in the tray; a restart, another level or a completion forgets them.
#include "game/kept_level.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "tests/platform/store/temp_folder.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon::testing {
namespace {

constexpr int kLevel = 12;  // four tiles on three rows, one solution

// Where each tile of the level in play lies: its board cell, or none while in the tray.
std::vector<std::optional<puzzle::Cell>> tilePlaces(const SolvedLevel& l) {
  GameManager& gm = *GameManager::Instance;
  const TilePlacement& p = gm.placement();
  std::vector<std::optional<puzzle::Cell>> places;
  for (const puzzle::TileRecord& r : l.tiles) {
    SceneObject* t = gm.placedTileOfColour(r.color);
    if (!t) {
      places.push_back(std::nullopt);
      continue;
    }
    const Vec3 at = t->position();
    places.push_back(
        puzzle::Cell{int(std::lround((at.y - p.originY - float(l.startOffset)) / p.yOffset)),
                     int(std::lround((at.x - p.originX) / p.xOffset))});
  }
  return places;
}

// The first `n` tiles on their solution places, the others in the tray.
std::vector<std::optional<puzzle::Cell>> firstOnTheirPlaces(const SolvedLevel& l, size_t n) {
  std::vector<std::optional<puzzle::Cell>> want(l.tiles.size());
  for (size_t i = 0; i < n; ++i) want[i] = l.places[i];
  return want;
}

class KeptLevelScreens : public ScreenFixture {
 protected:
  // From the menu straight into the level after the highest completed one.
  void continueIntoLevel() {
    ASSERT_TRUE(runUntil([&] { return shown("ContinueButton"); }, 5));
    tap("Canvas/Menu/ContinueButton");
    ASSERT_TRUE(shown("Game"));
    ASSERT_EQ(gm().currentlevel, kLevel);
    host.run(0.6);
  }
  void placeTwoTiles() {
    level = solvedLevel();
    ASSERT_EQ(level.places.size(), level.tiles.size());
    dragTileToItsPlace(host, level, 0);
    dragTileToItsPlace(host, level, 1);
    ASSERT_EQ(tilePlaces(level), firstOnTheirPlaces(level, 2));
  }
  void home() {
    tap("Canvas/Game/HomeButton");
    ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));
  }
  int trayCount() {
    int n = 0;
    for (SceneObject* t : gm().TileBackground->children()) n += t->destroying() ? 0 : 1;
    return n;
  }
  SolvedLevel level;
};

TEST_F(KeptLevelScreens, TheTilesOnTheBoardComeBackWhenTheLevelIsOpenedAgainUntilARestart) {
  prefs().setInt("Completed", kLevel - 1);
  launchToMenu();
  continueIntoLevel();
  placeTwoTiles();
  EXPECT_EQ(prefs().getInt("KeptLevel"), kLevel);
  EXPECT_EQ(prefs().getInt("KeptCount"), 2);

  home();
  continueIntoLevel();
  EXPECT_EQ(tilePlaces(level), firstOnTheirPlaces(level, 2));
  EXPECT_EQ(trayCount(), int(level.tiles.size()) - 2);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();

  tap("Canvas/Game/RestartButton");
  host.run(0.3);
  EXPECT_EQ(tilePlaces(level), firstOnTheirPlaces(level, 0)) << "a restart empties the board";
  EXPECT_EQ(prefs().getInt("KeptLevel"), 0);
}

TEST_F(KeptLevelScreens, OpeningAnotherLevelOrCompletingTheLevelForgetsTheKeptTiles) {
  prefs().setInt("Completed", kLevel - 1);
  launchToMenu();
  continueIntoLevel();
  placeTwoTiles();
  home();
  tap("Canvas/Menu/StartButton");
  tap("Canvas/Stage/LevelScroll/Content/" + std::to_string(kLevel - 1));
  ASSERT_EQ(gm().currentlevel, kLevel - 1);
  EXPECT_EQ(prefs().getInt("KeptLevel"), 0);
  home();
  continueIntoLevel();
  EXPECT_EQ(tilePlaces(level), firstOnTheirPlaces(level, 0));

  // Played to the end: nothing is left to come back to.
  for (size_t i = 0; i < level.tiles.size(); ++i) dragTileToItsPlace(host, level, i);
  ASSERT_TRUE(runUntil([&] { return gm().completed; }, 3));
  host.run(1.0);
  EXPECT_EQ(prefs().getInt("KeptLevel"), 0);
}

TEST_F(KeptLevelScreens, AKeptStateThatNoLongerFitsIsDroppedWithOneLogLine) {
  prefs().setInt("Completed", kLevel - 1);
  launchToMenu();
  continueIntoLevel();
  placeTwoTiles();
  home();
  prefs().setInt("KeptCheck", prefs().getInt("KeptCheck") ^ 1);  // the level data changed
  logged.clear();
  continueIntoLevel();
  EXPECT_EQ(tilePlaces(level), firstOnTheirPlaces(level, 0));
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  EXPECT_TRUE(logged.contains("kept tiles of level 12 were dropped")) << logged.text();
  EXPECT_EQ(prefs().getInt("KeptLevel"), 0);
}

// The player places two tiles and the system kills the app without warning; at the next start
// the level comes back with those two tiles, and the autoplayer finishes it from there.
TEST(KeptLevelAcrossAKill, TheTilesComeBackAfterSIGKILLAndTheAutoplayerFinishesTheLevel) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first run: no test assertions here, only a way of telling the parent what failed.
    int why = 0;
    {
      HeadlessHost host(HeadlessConfig{1080, 1920, folder.path()});
      host.prefs().setInt("Completed", kLevel - 1);
      setupGame(host.engine(), {});
      startGame(host.engine(), {});
      auto shown = [&](const char* name) {
        SceneObject* o = host.engine().scene().find(name);
        return o && o->shown();
      };
      if (!host.runUntil([&] { return shown("ContinueButton"); }, 5)) ::_exit(10);
      SceneObject* next = host.engine().scene().find("ContinueButton");
      host.tap(host.engine().camera().canvasToScreen(next->position().xy()));
      host.frames(2);
      host.run(0.6);
      if (GameManager::Instance->currentlevel != kLevel) ::_exit(11);
      const SolvedLevel l = solvedLevel();
      dragTileToItsPlace(host, l, 0);
      dragTileToItsPlace(host, l, 1);
      if (::testing::Test::HasFailure()) why = 12;
      if (host.prefs().getInt("KeptCount") != 2) why = 13;
      if (why == 0) ::raise(SIGKILL);  // mid-level, with the host and its store still open
    }
    ::_exit(why);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the first run stopped by itself with status " << WEXITSTATUS(status);

  {
    // The second start: the level opens with the two tiles where the player left them.
    log::Capture logged;
    HeadlessHost host(HeadlessConfig{1080, 1920, folder.path()});
    setupGame(host.engine(), {});
    startGame(host.engine(), {});
    auto shown = [&](const char* name) {
      SceneObject* o = host.engine().scene().find(name);
      return o && o->shown();
    };
    ASSERT_TRUE(host.runUntil([&] { return shown("ContinueButton"); }, 5));
    SceneObject* next = host.engine().scene().find("ContinueButton");
    host.tap(host.engine().camera().canvasToScreen(next->position().xy()));
    host.frames(2);
    host.run(0.6);
    ASSERT_EQ(GameManager::Instance->currentlevel, kLevel);
    const SolvedLevel l = solvedLevel();
    EXPECT_EQ(tilePlaces(l), firstOnTheirPlaces(l, 2));
    EXPECT_EQ(logged.errorCount(), 0) << logged.text();
  }

  // And the autoplayer, through the pointer, takes the level from there to its end.
  const std::string command = std::string(TRIGON_EXE) + " --headless --data-dir '" + folder.path() +
                              "' --autoplay " + std::to_string(kLevel) + "-" +
                              std::to_string(kLevel) + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  ASSERT_NE(pipe, nullptr);
  std::string out;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), int(buffer.size()), pipe.get())) out += buffer.data();
  EXPECT_NE(out.find("level 12: 4 tiles"), std::string::npos) << out;
  EXPECT_NE(out.find("autoplay: 1 passed, 0 failed"), std::string::npos) << out;
}

}  // namespace
}  // namespace trigon::testing
