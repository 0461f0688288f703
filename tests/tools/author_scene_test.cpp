// The authoring scene as a designer uses it: opened with --author, stepped through the levels
// and driven through its controls and the board's cells.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "game/level_codes.h"
#include "level/puzzle/solver.h"
#include "platform/ui/button.h"
#include "scenes/game_setup.h"
#include "tests/tools/recorder_fixture.h"

namespace trigon::testing {
namespace {

// Drives the level-authoring scene by simulated presses and compares the boards, the saved
// solution file and the copied level code with the game's own data. open() starts the scene and
// fills `levels` and `recorder`, so it has to run before the helpers that read them.
// recordAsShipped() combines the others: it solves a shipped level, then taps the controls and
// cells that rebuild its record, leaving the saving to the test. The DebugStepping suite at the
// end wires the same components by hand, without the authoring scene.
class AuthorScene : public ::testing::Test {
 protected:
  AuthorScene() : host(config()) {}
  HeadlessConfig config() {
    HeadlessConfig c;
    c.dataDir = folder.file("data");
    return c;
  }
  Engine& engine() { return host.engine(); }

  void open(int startLevel) {
    GameSetup setup;
    setup.startLevel = startLevel;
    setup.author = true;
    setupGame(engine(), setup);
    startGame(engine(), setup);
    host.frames(1);
    SceneObject* systems = engine().scene().find("GameSystems");
    ASSERT_NE(systems, nullptr);
    levels = systems->getComponent<LevelsGenerator>();
    recorder = systems->getComponent<SolutionGenerator>();
    // ASSERT macros need a function that returns void, so open() hands its results over through
    // the two members.
    ASSERT_TRUE(levels && recorder);
  }
  std::string caption() {
    return engine().scene().find("LevelCaption")->getComponent<TextLabel>()->text;
  }
  SceneObject& board() { return *engine().scene().find("Board"); }
  // Cell positions on the board, and those the layout of `level` asks for.
  std::multiset<std::pair<float, float>> boardCells() {
    // A multiset makes the comparison independent of the order of the cells, yet still notices two
    // cells on the same spot.
    std::multiset<std::pair<float, float>> out;
    // Cells marked for destruction, such as those of a level just left, don't count as part of the
    // board.
    for (SceneObject* c : board().children())
      if (!c->destroying()) out.insert({c->position().x, c->position().y});
    return out;
  }
  std::multiset<std::pair<float, float>> layoutCells(int level) {
    const LevelLayout& layout = levels->layoutOf(level);
    // The layout's rows count from 0; this start value moves them to where the board stands for a
    // layout of this height.
    const int start = LevelsGenerator::GetYStartNew(layout);
    std::multiset<std::pair<float, float>> out;
    for (size_t r = 0; r < layout.size(); ++r)
      for (int c : layout[r]) out.insert(world(start, int(r), c));
    return out;
  }
  std::pair<float, float> world(int start, int row, int col) {
    const TilePlacement& p = *levels->placement;
    // The sets are compared by exact float equality, so the grouping of these additions matters:
    // another order could round differently and make equal boards look unequal.
    return {p.originX + p.xOffset * float(col),
            (p.originY + float(start)) + p.yOffset * float(row)};
  }

  void tapAt(Vec2 px) {
    host.press(px);
    host.frames(2);
    host.release(px);
    host.frames(2);
  }
  void tapControl(const std::string& name) {
    SceneObject* controls = engine().scene().find("Controls");
    ASSERT_NE(controls, nullptr);
    // Only a child with both the name and a Button counts. The loop ends with the tap, so the list
    // isn't walked on after a press that may have changed it.
    for (SceneObject* c : controls->children())
      if (c->name() == name && c->getComponent<Button>()) {
        // Controls are placed in canvas coordinates and board cells in world coordinates, hence
        // the different conversion in clickCell().
        tapAt(engine().camera().canvasToScreen(c->position().xy()));
        return;
      }
    FAIL() << "no control " << name;
  }
  void clickCell(int start, int row, int col) {
    const auto [x, y] = world(start, row, col);
    const Vec2 px = engine().camera().worldToScreen({x, y});
    host.press(px);
    host.frames(1);
    host.release(px);
    host.frames(1);
  }

  // Records the tiles of the shipped `level`, shown on the board, through the controls and the
  // board's cells; the record stays open.
  void recordAsShipped(int level, const SolutionTable& shipped) {
    // The board must already show `level`, because the clicks below are aimed at the cells of this
    // layout.
    const LevelLayout& layout = levels->layoutOf(level);
    const int start = LevelsGenerator::GetYStartNew(layout);
    std::vector<puzzle::TileRecord> tiles;
    // Levels count from 1 and the table from 0: level 12 is entry 11.
    for (const TilesInLevel& t : shipped[size_t(level - 1)].Tiles)
      tiles.push_back({t.color, t.HintXPos, t.HintYPos, t.InitRot, t.coord});
    // The solver supplies the board cell of each tile's reference cell, in the order of `tiles`,
    // so index i serves both lists below.
    const auto places = puzzle::solveLevel(layout, tiles);
    ASSERT_TRUE(places.has_value());
    for (size_t i = 0; i < tiles.size(); ++i) {
      tapControl("NewTileButton");
      const puzzle::Cell at = (*places)[i];
      // The reference cell is clicked first, as the tile's other cells are offsets from it. The
      // loop then leaves out offset (0, 0): a tile [[0,1],[0,1]] takes four clicks in all, not
      // five.
      clickCell(start, at.row, at.col);
      for (size_t r = 0; r < tiles[i].coord.size(); ++r)
        for (int c : tiles[i].coord[r])
          if (r != 0 || c != 0) clickCell(start, at.row + int(r), at.col + c);
      // The colour comes last, once the tile has its cells; the number is part of the control's
      // name, as in Colour3.
      tapControl("Colour" + std::to_string(tiles[i].color));
    }
  }

  // Members are built in the order they are declared, and config() reads `folder` while `host` is
  // being built, so `folder` must stay above it. `logged` also precedes the host and so is there
  // for messages from its construction.
  TempFolder folder;
  log::Capture logged;
  HeadlessHost host;
  Ref<LevelsGenerator> levels;
  Ref<SolutionGenerator> recorder;
};

TEST_F(AuthorScene, OpensOnTheChosenLevelAndStepsToTheNext) {
  open(5);
  EXPECT_EQ(caption(), "Level 5");
  EXPECT_EQ(boardCells(), layoutCells(5));
  EXPECT_TRUE(recorder->TotalData1->empty()) << "the recorder starts from an empty table";

  tapControl("NextLevelButton");
  EXPECT_EQ(levels->startLevel, 6);
  EXPECT_EQ(caption(), "Level 6");
  EXPECT_EQ(boardCells(), layoutCells(6));
}

TEST_F(AuthorScene, OpensOnLevelOneWithoutALevelOption) {
  // A start level of 0 stands for no level chosen.
  open(0);
  EXPECT_EQ(caption(), "Level 1");
  EXPECT_EQ(boardCells(), layoutCells(1));
}

// There is no game controller in this scene; stepping through boards must not need one.
TEST_F(AuthorScene, StepsThroughLevelsWithoutLoggingErrors) {
  open(1);
  tapControl("NextLevelButton");
  // Gives work put off to later frames time to run and log, should it fail.
  host.run(1.0);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// Every level of the game's data, recorded by hand through the scene's controls and the board
// cells, comes out as the data the game ships (within a row, the reference cell comes first).
TEST_F(AuthorScene, RecordingEveryShippedLevelReproducesTheShippedData) {
  open(1);
  const auto shipped = convertSolutionData(
      nlohmann::json::parse(*engine().resources().text("SolutionData")), nullptr);
  ASSERT_TRUE(shipped.has_value());
  const int count = int(shipped->size());

  for (int level = 1; level <= count; ++level) {
    // Adds the level number to a failure message, including failures raised inside the helpers.
    SCOPED_TRACE("level " + std::to_string(level));
    recordAsShipped(level, *shipped);
    tapControl("SaveLevelButton");
    // After the last level there is no further shipped record to rebuild, so the scene isn't
    // stepped on.
    if (level < count) tapControl("NextLevelButton");
  }

  // Reads the file back from the host's data folder, so the check covers the writing as well as
  // the recording.
  const auto recorded = convertSolutionData(
      nlohmann::json::parse(folder.read("data/Resources/SolutionData.json")), nullptr);
  ASSERT_TRUE(recorded.has_value());
  ASSERT_EQ(recorded->size(), shipped->size());
  // Clicking the reference cell first changes the order within its row: a row [-1,0,1] is clicked
  // as 0, -1, 1. Sorting inside each row removes that difference, while the order of the rows
  // still has to match.
  auto sortedRows = [](std::vector<std::vector<int>> rows) {
    for (auto& r : rows) std::sort(r.begin(), r.end());
    return rows;
  };
  for (size_t l = 0; l < shipped->size(); ++l) {
    const TilesPerLevel& want = (*shipped)[l];
    const TilesPerLevel& got = (*recorded)[l];
    SCOPED_TRACE("level " + std::to_string(l + 1));
    EXPECT_EQ(got.levelNo, want.levelNo);
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same t.
    ASSERT_EQ(got.Tiles.size(), want.Tiles.size());
    for (size_t t = 0; t < want.Tiles.size(); ++t) {
      EXPECT_EQ(got.Tiles[t].color, want.Tiles[t].color);
      EXPECT_EQ(got.Tiles[t].InitRot, want.Tiles[t].InitRot);
      EXPECT_EQ(got.Tiles[t].HintXPos, want.Tiles[t].HintXPos);
      EXPECT_EQ(got.Tiles[t].HintYPos, want.Tiles[t].HintYPos);
      EXPECT_EQ(sortedRows(got.Tiles[t].coord), sortedRows(want.Tiles[t].coord));
    }
  }
}

// Saving a recorded level shows its level code and puts it on the clipboard; the code opens
// the very level that was recorded.
TEST_F(AuthorScene, SavingALevelShowsItsCodeAndCopiesIt) {
  open(12);
  const auto shipped = convertSolutionData(
      nlohmann::json::parse(*engine().resources().text("SolutionData")), nullptr);
  ASSERT_TRUE(shipped.has_value());
  recordAsShipped(12, *shipped);
  EXPECT_TRUE(host.copiedTexts().empty()) << "nothing is copied before the level is saved";
  tapControl("SaveLevelButton");
  host.frames(2);

  // Exactly one copy is expected: the recording taps made none, and the save makes one.
  ASSERT_EQ(host.copiedTexts().size(), 1u);
  const std::string code = host.copiedTexts().back();
  const std::string shown = engine().scene().find("LevelCode")->getComponent<TextLabel>()->text;
  // The label may hold other words around the code, so it is searched rather than compared whole.
  EXPECT_NE(shown.find(code), std::string::npos) << shown;
  // The expected code is computed from the layout and the shipped record, without the recorder, so
  // a wrong recording can't match itself.
  EXPECT_EQ(codeOfLevel(levels->layoutOf(12), (*shipped)[11]), code)
      << "the recorded level's code is the shipped level's";
  std::string why;
  const auto level = levelFromCode(code, &why);
  ASSERT_TRUE(level) << why;
  EXPECT_EQ(level->record.Tiles.size(), (*shipped)[11].Tiles.size());
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// With debug stepping off the same components behave as in the game: the tables load and no
// board is built.
class DebugStepping : public RecorderFixture {};

TEST_F(DebugStepping, OffCreationLoadsTheTablesAndShowsNoBoard) {
  // One level with one four-cell tile, enough to tell a loaded table from an empty one by its
  // size.
  folder.write("levels/SolutionData.json",
               R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":-2.0,"HintYPos":0.0,)"
               R"("InitRot":0.0,"coord":[[0,1,2],[1]]}]}])");
  engine().registerScene(1, [this](Scene& s) {
    SceneObject& systems = s.create("Systems");
    placement = &systems.addComponent<TilePlacement>();
    addPlacementTemplates(s, *placement);
    board = &s.create("Board");
    caption = &s.create("Caption").addComponent<TextLabel>("");
    levels = &systems.addComponent<LevelsGenerator>();
    levels->placement = *placement;
    levels->GridBackground = *board;
    // A level is chosen on purpose: the missing board and empty caption checked below are then not
    // due to a start level of 0.
    levels->startLevel = 2;
    levels->DebugLevelText = *caption;
    recorder = &systems.addComponent<SolutionGenerator>();
    recorder->tilePlacement = *placement;
    recorder->placement = *placement;
  });
  engine().loadSceneNow(1);
  ASSERT_TRUE(levels->Leveldata.has_value());
  EXPECT_EQ(levels->Leveldata->size(), 3u);
  // The layouts are checked straight after loading, but the recorder's table only after a second
  // of frames.
  host.run(1.0);
  ASSERT_TRUE(recorder->TotalData1.has_value());
  EXPECT_EQ(recorder->TotalData1->size(), 1u);
  // An open record would mean that the recorder had begun recording by itself.
  EXPECT_FALSE(recorder->tilesPerLevel.has_value()) << "no record is opened outside recording";
  EXPECT_EQ(board->childCount(), 0);
  EXPECT_EQ(caption->text, "");
}

}  // namespace
}  // namespace trigon::testing
