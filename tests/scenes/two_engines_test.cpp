// Two games in one process, each in its own engine, played move for move in turn: neither may
// reach the other's controller, drop handler, deferred actions or sound player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "game/game_manager.h"
#include "interaction/pick_and_drop.h"
#include "level/levels_generator.h"
#include "level/tile_placement.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "scenes/game_setup.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// One game on a headless host of its own, looked at only through its own scene.
struct OneGame {
  HeadlessHost host;

  void boot(const std::string& resources, int level) {
    GameSetup setup;
    setup.resourcesDir = resources;
    setup.startLevel = level;
    setupGame(host.engine(), setup);
    host.engine().loadSceneNow(1);
    host.run(0.7);
  }
  Scene& scene() { return host.engine().scene(); }
  GameManager& gm() { return *scene().find("GameSystems")->getComponent<GameManager>(); }
  SceneObject* trayTile(int colour) { return gm().trayTileOfColour(colour); }
  int placedTiles() { return int(gm().placedTileList().size()); }
  Vec2 screenOfCell(int row, int col) {
    return host.engine().camera().worldToScreen(gm().cellCentre({row, col}));
  }
  // The steps of carrying a tile by its reference cell onto board cell (row, col), one frame
  // or a few each, so that two games can take them in turn.
  std::vector<std::function<void()>> dragSteps(int colour, int row, int col) {
    std::vector<std::function<void()>> steps;
    SceneObject* tile = trayTile(colour);
    if (!tile) {
      ADD_FAILURE() << "no tile of colour " << colour << " in the tray";
      return steps;
    }
    const Vec2 from = host.engine().camera().worldToScreen(tile->position().xy());
    const Vec2 to = screenOfCell(row, col);
    steps.push_back([this, from] {
      host.press(from);
      host.frames(2);
    });
    for (int i = 1; i <= 8; ++i)
      steps.push_back([this, from, to, i] {
        host.move(from + (to - from) * (float(i) / 8.0f));
        host.frames(1);
      });
    steps.push_back([this, to] {
      host.frames(4);
      host.release(to);
      host.frames(1);
    });
    // The tray closes its gap and the board is checked in later frames, by deferred actions.
    steps.push_back([this] { host.run(1.2); });
    return steps;
  }
};

class TwoEngines : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("trigon_" + std::to_string(::getpid()) + "_two_engines");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "Levels.json") << kScenarioLevels;
    std::ofstream(dir_ / "SolutionData.json") << kScenarioSolutions;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Each game takes one step of its drag, A first, until both are done.
  static void interleave(std::vector<std::function<void()>> a,
                         std::vector<std::function<void()>> b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      if (i < a.size()) a[i]();
      if (i < b.size()) b[i]();
    }
  }

  log::Capture logged;
  std::filesystem::path dir_;
};

TEST_F(TwoEngines, EachPlaysItsOwnLevelWhenTheirMovesAlternate) {
  OneGame a, b;
  a.boot(dir_.string(), 2);
  b.boot(dir_.string(), 2);
  ASSERT_NE(&a.gm(), &b.gm());

  // Level 2's three square tiles cover its board at columns -2, 0 and 2.
  const int columns[] = {-2, 0, 2};
  for (int colour = 1; colour <= 3; ++colour) {
    interleave(a.dragSteps(colour, 0, columns[colour - 1]),
               b.dragSteps(colour, 0, columns[colour - 1]));
    EXPECT_EQ(a.placedTiles(), colour) << "game A after tile " << colour;
    EXPECT_EQ(b.placedTiles(), colour) << "game B after tile " << colour;
  }

  for (OneGame* game : {&a, &b}) {
    EXPECT_TRUE(game->host.runUntil([&] { return game->host.prefs().getInt("Completed") == 2; }, 3))
        << (game == &a ? "game A" : "game B") << " did not complete its level";
    // Each engine keeps its own sound player, and the game's sounds reach its own host.
    EXPECT_NE(AudioManager::instance.in(game->scene()), nullptr);
    int placeSounds = 0;
    for (const auto& e : game->host.audio().events())
      placeSounds += e.output == sound::Output::Effect && e.start && e.clip == "blockPlace";
    EXPECT_EQ(placeSounds, 3);
  }
  EXPECT_NE(AudioManager::instance.in(a.scene()), AudioManager::instance.in(b.scene()));
  EXPECT_NE(PickAndDrop::Instance.in(a.scene()), PickAndDrop::Instance.in(b.scene()));
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// The instance a name finds is that of the engine that runs, and an engine that is gone leaves
// the other's intact.
TEST_F(TwoEngines, TheClassWideNamesFindTheRunningEnginesComponents) {
  OneGame a;
  a.boot(dir_.string(), 1);
  {
    OneGame b;
    b.boot(dir_.string(), 1);
    EXPECT_EQ(GameManager::Instance.get(), &b.gm());
    a.host.frames(1);
    EXPECT_EQ(GameManager::Instance.get(), &a.gm());
  }
  EXPECT_EQ(GameManager::Instance.get(), &a.gm());
  EXPECT_EQ(a.placedTiles(), 0);
  interleave(a.dragSteps(1, 0, -2), {});
  EXPECT_EQ(a.placedTiles(), 1);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

}  // namespace
}  // namespace trigon::testing
