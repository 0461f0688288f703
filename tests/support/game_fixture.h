// Boots the real game headless, straight into the main scene, with the game's own levels or
// with small level files written for a test, and drives it as a player does.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/game_manager.h"
#include "interaction/pick_and_drop.h"
#include "level/levels_generator.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/sound/recording_sink.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "scenes/game_setup.h"

namespace trigon::testing {

// Small levels for scenario tests (tile shapes [[0,1],[0,1]] cover an upright cell, the turned
// cell to its right and the two above them).
// 1: an 11-cell board (row 1 lacks column 3) with tiles of colours 1 and 2 (2 by 2) and 3 (a row
//    of three); 2: a 12-cell board and three 2-by-2 tiles that cover it at columns -2, 0 and 2;
// 3: the same board with two 2-by-2 tiles and one of three cells, 11 cells in all.
inline constexpr const char* kScenarioLevels =
    R"({"1":[[-2,-1,0,1,2,3],[-2,-1,0,1,2]],"2":[[-2,-1,0,1,2,3],[-2,-1,0,1,2,3]],)"
    R"("3":[[-2,-1,0,1,2,3],[-2,-1,0,1,2,3]]})";
inline constexpr const char* kScenarioSolutions =
    R"([{"levelNo":1,"Tiles":[)"
    R"({"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":3,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2]]}]},)"
    R"({"levelNo":2,"Tiles":[)"
    R"({"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":3,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]}]},)"
    R"({"levelNo":3,"Tiles":[)"
    R"({"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[0,1]]},)"
    R"({"color":3,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1],[1]]}]}])";

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(HeadlessConfig config = {}) : host(config) {}
  ~GameFixture() override {
    if (!resourcesDir_.empty()) std::filesystem::remove_all(resourcesDir_);
  }

  // Writes Levels.json and SolutionData.json into a folder of this test; returns the folder.
  // An empty text leaves that file out (a missing resource).
  std::string writeResources(const std::string& levels, const std::string& solutions) {
    if (resourcesDir_.empty()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string name = std::string(info->test_suite_name()) + "_" + info->name();
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      // The process id keeps test runs of other checkouts on this machine out of the way.
      resourcesDir_ = (std::filesystem::temp_directory_path() /
                       ("trigon_" + std::to_string(::getpid()) + "_" + name))
                          .string();
    }
    std::filesystem::remove_all(resourcesDir_);
    std::filesystem::create_directories(resourcesDir_);
    if (!levels.empty()) std::ofstream(resourcesDir_ + "/Levels.json") << levels;
    if (!solutions.empty()) std::ofstream(resourcesDir_ + "/SolutionData.json") << solutions;
    return resourcesDir_;
  }

  // Registers the game and loads the main scene at once (no boot splash); with a start level
  // the game screen opens on that level. Runs the first frame.
  void boot(const std::string& resources = {}, int startLevel = 0) {
    GameSetup setup;
    setup.resourcesDir = resources;
    setup.startLevel = startLevel;
    setupGame(engine(), setup);
    engine().loadSceneNow(1);
    host.frames(1);
  }
  // The scenario levels above, written for this test.
  std::string scenarioResources() { return writeResources(kScenarioLevels, kScenarioSolutions); }

  // Boots into a level and lets the tray settle and the board's cells be counted.
  void bootIntoLevel(const std::string& resources, int level) {
    boot(resources, level);
    host.run(0.7);
  }

  Engine& engine() { return host.engine(); }
  PreferenceStore& prefs() { return host.prefs(); }
  GameManager& gm() { return *GameManager::Instance; }
  PickAndDrop& handler() { return *PickAndDrop::Instance; }
  // The level on the game screen, as the game shows it.
  LevelInPlay& level() { return gm(); }
  SceneObject& board() { return level().boardCells(); }
  SceneObject& placed() { return level().placedTiles(); }
  SceneObject& tray() { return level().trayTiles(); }

  SceneObject* find(std::string_view name) { return engine().scene().find(name); }
  SceneObject& get(std::string_view name) {
    SceneObject* o = find(name);
    if (!o) throw std::runtime_error("no object named " + std::string(name));
    return *o;
  }

  Vec2 worldToScreen(Vec2 w) { return engine().camera().worldToScreen(w); }
  Vec2 canvasToScreen(const SceneObject& ui) {
    return engine().camera().canvasToScreen(ui.position().xy());
  }

  // Runs frames until `condition` holds or `seconds` of game time have passed.
  bool runUntil(const std::function<bool()>& condition, double seconds) {
    return host.runUntil(condition, seconds);
  }

  // The world centre of board cell (row, col) of the level on screen.
  Vec2 cellCentre(int row, int col) { return level().cellCentre({row, col}); }
  // The board cell standing at (row, col), or none.
  SceneObject* boardCell(int row, int col) {
    const Vec2 at = cellCentre(row, col);
    for (SceneObject* c : board().children()) {
      const Vec3 p = c->position();
      if (!c->destroying() && std::fabs(p.x - at.x) < 1e-4f && std::fabs(p.y - at.y) < 1e-4f)
        return c;
    }
    return nullptr;
  }

  // Takes the tile by its reference cell, carries it over several frames so that the reference
  // cell comes over `toWorld`, holds still for the contacts to settle, and lets go.
  void dragTile(SceneObject& tile, Vec2 toWorld, int moves = 8) {
    const Vec2 from = worldToScreen(tile.position().xy());
    const Vec2 to = worldToScreen(toWorld);
    host.press(from);
    host.frames(2);
    for (int i = 1; i <= moves; ++i) {
      host.move(from + (to - from) * (float(i) / float(moves)));
      host.frames(1);
    }
    host.frames(4);
    host.release(to);
    host.frames(1);
  }
  void dragTileToCell(SceneObject& tile, int row, int col) { dragTile(tile, cellCentre(row, col)); }

  // Presses a UI control where the player sees it.
  void tapControl(const SceneObject& control) { host.tap(canvasToScreen(control)); }

  // How often a sound clip was started on the effect output.
  int played(std::string_view clip) {
    int n = 0;
    for (const auto& e : host.audio().events())
      if (e.output == sound::Output::Effect && e.start && e.clip == clip) ++n;
    return n;
  }
  // Game times at which a sound clip was started.
  std::vector<double> playedAt(std::string_view clip) {
    std::vector<double> out;
    for (const auto& e : host.audio().events())
      if (e.output == sound::Output::Effect && e.start && e.clip == clip) out.push_back(e.time);
    return out;
  }

  // The live tray tile showing `colour`.
  SceneObject* trayTile(int colour) { return level().trayTileOfColour(colour); }
  SceneObject* placedTile(int colour) { return level().placedTileOfColour(colour); }

  log::Capture logged;  // made before the host, so that it hears everything the game says
  HeadlessHost host;

 private:
  std::string resourcesDir_;
};

}  // namespace trigon::testing
