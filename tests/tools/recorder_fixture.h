// The authoring scene on the headless host, fed from a levels file written into a temporary
// folder. Clicks go through the pointer, at the screen pixel of a board cell.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level/levels_generator.h"
#include "level/puzzle/geometry.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "scenes/author_scene.h"
#include "scenes/board_templates.h"

namespace trigon::testing {

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("trigon-tools-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// Level 1 is the two-row example board; level 2 has three full rows, level 3 five.
inline constexpr const char* kFixtureLevels =
    R"({"1":[[-2,-1,0,1],[-1,0,1,2,3]],)"
    R"("2":[[-3,-2,-1,0,1,2,3],[-3,-2,-1,0,1,2,3],[-3,-2,-1,0,1,2,3]],)"
    R"("3":[[-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8],[-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8],)"
    R"([-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8],[-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8],)"
    R"([-8,-7,-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6,7,8]]})";

class RecorderFixture : public ::testing::Test {
 protected:
  RecorderFixture() : host(config()) {
    folder.write("levels/Levels.json", kFixtureLevels);
    folder.write("levels/SolutionData.json", "[]");
    engine().resources().setOverrideDir(folder.file("levels"));
    engine().camera().setDesignViewport(geometry::kViewWidth, geometry::kViewHeight);
  }
  HeadlessConfig config() {
    HeadlessConfig c;
    c.dataDir = folder.file("data");
    return c;
  }
  Engine& engine() { return host.engine(); }

  // Opens the authoring scene on the board of `level` and starts it. With `defaultLattice` the
  // board is built again on the board builder's own default values instead of the game's.
  void open(int level, bool defaultLattice = false) {
    engine().registerScene(1, [level](Scene& s) { buildAuthorScene(s, level); });
    engine().loadSceneNow(1);
    host.frames(1);
    SceneObject& systems = *engine().scene().find("GameSystems");
    placement = systems.getComponent<TilePlacement>();
    levels = systems.getComponent<LevelsGenerator>();
    recorder = systems.getComponent<SolutionGenerator>();
    board = levels->GridBackground;
    markers = recorder->EditTileHoldersParent;
    tileSet = recorder->TileSet;
    caption = levels->DebugLevelText;
    if (defaultLattice) {
      const TilePlacement defaults;
      placement->originX = defaults.originX;
      placement->originY = defaults.originY;
      placement->xOffset = defaults.xOffset;
      placement->yOffset = defaults.yOffset;
      levels->ShowNextLevel(level);
      host.frames(1);
    }
  }

  // The world position of board cell (row, col).
  Vec2 cellWorld(int row, int col) const {
    const int start = LevelsGenerator::GetYStartNew(levels->layoutOf(levels->startLevel));
    return placement->cellPosition(row, col, start);
  }
  SceneObject* cellAt(int row, int col) const {
    const Vec2 w = cellWorld(row, col);
    for (SceneObject* c : board->children())
      if (c->position().xy() == w) return c;
    return nullptr;
  }
  // A press and a release on the cell, as a designer clicks it.
  void click(int row, int col) {
    const Vec2 px = engine().camera().worldToScreen(cellWorld(row, col));
    host.press(px);
    host.frames(1);
    host.release(px);
    host.frames(1);
  }
  bool colliderOn(int row, int col) const {
    return cellAt(row, col)->getComponent<Collider>()->enabled();
  }
  // The shown colour of a marker (1-based), 0 when none or several are shown.
  static int shownColour(const SceneObject& marker) {
    int shown = 0;
    for (int i = 0; i < marker.childCount(); ++i)
      if (marker.child(i).activeSelf()) shown = shown ? -1 : i + 1;
    return shown < 0 ? 0 : shown;
  }
  const std::vector<std::vector<int>>& coordOf(int tile) const {
    return recorder->tilesPerLevel->Tiles.at(size_t(tile)).coord;
  }
  std::string written() const { return folder.read("data/Resources/SolutionData.json"); }

  TempFolder folder;
  log::Capture logged;
  HeadlessHost host;
  Ref<TilePlacement> placement;
  Ref<LevelsGenerator> levels;
  Ref<SolutionGenerator> recorder;
  ObjectRef board;
  ObjectRef markers;
  ObjectRef tileSet;
  Ref<TextLabel> caption;
};

}  // namespace trigon::testing
