// The solution recorder: clicks on board cells become tile records, and saving writes the table
// in the form the game reads.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "level/level_data.h"
#include "tests/tools/recorder_fixture.h"

namespace trigon::testing {
namespace {

using Rows = std::vector<std::vector<int>>;

// These tests drive the recorder through one cycle: a record is open, AddTileInstance2 begins a
// tile in it, clicks add cells as offsets from the tile's first cell, AddColor colours the tile,
// and a save moves the record into the table and writes the file. Most results are checked twice,
// on the live recorder and its markers and on the JSON read back. The order matters: without an
// open record a new tile throws, and without a current tile a click does nothing.
class SolutionRecorder : public RecorderFixture {};

TEST_F(SolutionRecorder, RecordsTheExampleLevelFromClicksAndWritesItWrapped) {
  open(1);
  ASSERT_TRUE(recorder->tilesPerLevel.has_value()) << "the scene start opens the first record";

  recorder->AddTileInstance2();
  EXPECT_EQ(tileSet->getComponent<TextLabel>()->text, "Tile set: 0");
  EXPECT_TRUE(tileSet->activeSelf());
  ASSERT_EQ(markers->childCount(), 1);
  EXPECT_EQ(markers->child(0).name(), "Tile_0");
  // Offsets are column differences from the first cell, grouped by row. From (0, -2), columns -2,
  // -1 and 0 give 0, 1, 2, and (1, -1) gives 1 in the second row.
  for (auto [r, c] : {std::pair{0, -2}, {0, -1}, {0, 0}, {1, -1}}) click(r, c);
  recorder->AddColor(1);
  EXPECT_EQ(coordOf(0), (Rows{{0, 1, 2}, {1}}));
  EXPECT_EQ(recorder->InitRot, 0.0f);
  EXPECT_EQ(recorder->HintCenter, (Vec2{-2, 0}));
  EXPECT_EQ(markers->child(0).childCount(), 4);

  // The second tile starts on the turned cell (0, 1); its cell (1, 3) is the one whose column
  // difference computes as 1.9999998 with these settings.
  recorder->AddTileInstance2();
  EXPECT_EQ(tileSet->getComponent<TextLabel>()->text, "Tile set: 1");
  for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}) click(r, c);
  recorder->AddColor(2);
  // Columns count from the first cell even in other rows, so they can be negative: (1, 0) lies one
  // column left of (0, 1) and gives -1.
  EXPECT_EQ(coordOf(1), (Rows{{0}, {-1, 0, 1, 2}}));

  recorder->newTilePerLevel();
  // Both tiles carry the hint position -2, 0 of the first tile's first cell, although the second
  // tile begins at column 1. Only InitRot differs, 180 for the tile that starts on a turned cell.
  EXPECT_EQ(written(),
            R"({"$content":[{"levelNo":1,"Tiles":[)"
            R"({"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2],[1]]},)"
            R"({"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0,1,2]]})"
            R"(]}],"$type":"trigon.SolutionTable"})");
  EXPECT_TRUE(logged.contains("saved!"));
  EXPECT_TRUE(logged.contains("data Put!"));
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();

  // The level is closed: a fresh record is open, the holders go at the end of the frame and
  // the caption hides.
  ASSERT_TRUE(recorder->tilesPerLevel.has_value());
  EXPECT_TRUE(recorder->tilesPerLevel->Tiles.empty());
  EXPECT_EQ(recorder->CurrentTileIndex, -1);
  EXPECT_FALSE(tileSet->activeSelf());
  host.frames(1);
  EXPECT_EQ(markers->childCount(), 0);
}

// The whole table of recorded offsets, on the default lattice and on the game's: every pair of
// cells of a five-row board, the second no lower than the first, must give the offsets they
// stand for, with the rows in between left empty.
TEST_F(SolutionRecorder, RecordsWholeOffsetsForEveryPairOfCells) {
  for (bool defaultLattice : {true, false}) {
    SCOPED_TRACE(defaultLattice ? "default lattice" : "game lattice");
    open(3, defaultLattice);
    int wrong = 0;
    for (int r1 = 0; r1 < 5; ++r1)
      for (int c1 = -8; c1 <= 8; ++c1)
        for (int r2 = r1; r2 < 5; ++r2)
          for (int c2 = -8; c2 <= 8; ++c2) {
            // A new tile for each pair makes the first cell the origin again. There are 15 row
            // pairs with 17 by 17 columns, so 4335 tiles pile up in one record.
            recorder->AddTileInstance2();
            // The pieces are added directly because a click on a cell already taken is not
            // answered, and here the same cells serve many tiles.
            recorder->AddTilePiece2(*cellAt(r1, c1));
            recorder->AddTilePiece2(*cellAt(r2, c2));
            // (1, -2) then (3, 4) expects three rows: 0, nothing, 6. In the same row both offsets
            // land in one list, and a cell paired with itself gives 0, 0.
            Rows expected(size_t(r2 - r1 + 1));
            expected[0].push_back(0);
            expected[size_t(r2 - r1)].push_back(c2 - c1);
            // Only the first four mismatches are printed, but all of them are counted, so a broken
            // lattice does not flood the output.
            if (coordOf(recorder->CurrentTileIndex) != expected && ++wrong < 5)
              ADD_FAILURE() << "(" << r1 << ", " << c1 << ") then (" << r2 << ", " << c2 << ")";
          }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SolutionRecorder, ACellTwoRowsUpAppendsAnEmptyRowBetween) {
  open(2);
  recorder->AddTileInstance2();
  click(0, 0);
  click(2, 1);
  // The row index in coord is the distance from the first cell's row, so the skipped row must stay
  // as an empty list. It gets no marker.
  EXPECT_EQ(coordOf(0), (Rows{{0}, {}, {1}}));
  EXPECT_EQ(markers->child(0).childCount(), 2);
}

TEST_F(SolutionRecorder, ACellBelowTheFirstFailsAfterItsColliderIsOff) {
  open(2);
  recorder->AddTileInstance2();
  click(1, 0);
  click(0, 1);
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  EXPECT_TRUE(logged.contains("below the tile's first cell")) << logged.text();
  // The collider goes off before the row is checked, so the refused cell is used up although it
  // left neither an offset nor a marker.
  EXPECT_FALSE(colliderOn(0, 1));
  EXPECT_EQ(coordOf(0), (Rows{{0}}));
  EXPECT_EQ(markers->child(0).childCount(), 1);

  // A cell already taken does not answer again.
  click(1, 0);
  EXPECT_EQ(coordOf(0), (Rows{{0}}));
  EXPECT_EQ(logged.errorCount(), 1);
}

TEST_F(SolutionRecorder, ASecondColourRecoloursOnlyTheCurrentTile) {
  open(1);
  recorder->AddTileInstance2();
  click(0, -2);
  click(0, -1);
  recorder->AddColor(3);
  recorder->AddTileInstance2();
  EXPECT_EQ(recorder->ColorIndex, 3) << "a new tile starts with the previous colour";
  click(0, 1);
  click(1, 1);
  // The marker shows 3 before any AddColor call for this tile, so the carried-over colour is
  // applied as soon as a cell is clicked.
  EXPECT_EQ(shownColour(markers->child(1).child(0)), 3);
  recorder->AddColor(5);
  recorder->AddColor(6);

  for (SceneObject* m : markers->child(0).children()) EXPECT_EQ(shownColour(*m), 3);
  for (SceneObject* m : markers->child(1).children()) EXPECT_EQ(shownColour(*m), 6);
  recorder->Save();
  // The markers show only what is on screen. Reading the file back checks that the stored records
  // hold the same colours, with the last choice, 6, winning over 5.
  const auto table = convertSolutionData(nlohmann::json::parse(written()), nullptr);
  ASSERT_TRUE(table && table->size() == 1 && (*table)[0].Tiles.size() == 2);
  EXPECT_EQ((*table)[0].Tiles[0].color, 3);
  EXPECT_EQ((*table)[0].Tiles[1].color, 6);
}

TEST_F(SolutionRecorder, AfterSaveClicksAreIgnoredAndANewTileNeedsANewRecord) {
  open(1);
  recorder->AddTileInstance2();
  click(0, -2);
  recorder->Save();
  EXPECT_FALSE(recorder->tilesPerLevel.has_value());

  // No record is open now, so the click must leave the collider on. That keeps the cell free for
  // the next record, which takes it at the end of this test.
  click(0, -1);
  EXPECT_TRUE(colliderOn(0, -1)) << "a click after saving is not taken";
  EXPECT_THROW(recorder->AddTileInstance2(), MissingError);
  EXPECT_THROW(recorder->Save(), MissingError);
  // The failed calls must not leave a half-begun tile behind: the index stays at -1 and adding
  // stays off.
  EXPECT_EQ(recorder->CurrentTileIndex, -1);
  EXPECT_FALSE(recorder->isAdding);
  host.frames(1);
  EXPECT_EQ(markers->childCount(), 0);
  const auto table = convertSolutionData(nlohmann::json::parse(written()), nullptr);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->size(), 1u) << "the failed save appended nothing";

  recorder->newTilePerLevel();
  recorder->AddTileInstance2();
  click(0, -1);
  EXPECT_EQ(coordOf(0), (Rows{{0}}));
  // Tile numbering starts again at 0 with each record.
  EXPECT_EQ(markers->child(0).name(), "Tile_0");
}

TEST_F(SolutionRecorder, ClicksBeforeTheFirstTileAreIgnored) {
  open(1);
  // A record is already open here, but it has no tile yet, so there is nothing a cell could belong
  // to.
  click(0, -2);
  EXPECT_TRUE(colliderOn(0, -2));
  EXPECT_EQ(markers->childCount(), 0);
}

TEST_F(SolutionRecorder, SaveAllWritesTheTableAndKeepsTheOpenRecord) {
  open(1);
  recorder->AddTileInstance2();
  click(0, -2);
  recorder->newTilePerLevel();
  // The level changes after the fresh record was opened, yet the record saved at the end carries
  // levelNo 2.
  levels->DebugNextLevel();
  recorder->AddTileInstance2();
  click(0, 0);

  // A file already there (from the save of level 1 and an older run) is replaced.
  folder.write("data/Resources/SolutionData.json", "stale");
  recorder->SaveAll();
  const auto table = convertSolutionData(nlohmann::json::parse(written()), nullptr);
  ASSERT_TRUE(table.has_value());
  // Only the closed record of level 1 is in the file. The open one for level 2 is left out until
  // newTilePerLevel closes it.
  ASSERT_EQ(table->size(), 1u);
  EXPECT_EQ((*table)[0].levelNo, 1);
  EXPECT_TRUE(recorder->isAdding);
  EXPECT_EQ(recorder->CurrentTileIndex, 0);
  ASSERT_TRUE(recorder->tilesPerLevel.has_value());
  EXPECT_EQ(recorder->tilesPerLevel->Tiles.size(), 1u);

  click(0, 1);
  EXPECT_EQ(coordOf(0), (Rows{{0, 1}}));
  recorder->newTilePerLevel();
  const auto both = convertSolutionData(nlohmann::json::parse(written()), nullptr);
  ASSERT_TRUE(both && both->size() == 2);
  EXPECT_EQ((*both)[1].levelNo, 2);
  EXPECT_EQ((*both)[1].Tiles[0].coord, (Rows{{0, 1}}));
}

TEST_F(SolutionRecorder, TheFirstSaveKeepsTheFileItReplacesOnceNamedWithTheTime) {
  // 24 December 2026, 10:15:30 UTC.
  engine().services().wallClock = [] { return WallTime{std::chrono::seconds{1798107330}}; };
  const std::string kept = "data/Resources/SolutionData-before-20261224-101530.json";
  open(1);
  recorder->AddTileInstance2();
  click(0, -2);
  recorder->SaveAll();
  EXPECT_FALSE(std::filesystem::exists(folder.file(kept))) << "there was nothing to keep";

  // The designer's file from an earlier session.
  folder.write("data/Resources/SolutionData.json", "the designer's levels");
  // Opening the scene again gives a new recorder, whose first save is the one that has to keep the
  // existing file.
  open(1);
  recorder->AddTileInstance2();
  click(0, -2);
  recorder->SaveAll();
  click(0, -1);
  recorder->SaveAll();
  EXPECT_NE(written(), "the designer's levels");
  // The clock stands still, so a copy made by the second save under the same name would have
  // replaced this text. A copy under another name would raise the file count below.
  EXPECT_EQ(folder.read(kept), "the designer's levels");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.file("data/Resources")))
    files += entry.path().extension() == ".json";
  EXPECT_EQ(files, 2) << "one copy, not one per save";
}

TEST_F(SolutionRecorder, TheFileNameCannotLeadOutOfTheResourcesFolder) {
  open(1);
  for (const char* name : {"../escaped", "sub/name", "..\\escaped", "", "/tmp/x"}) {
    SCOPED_TRACE(name);
    recorder->Filename = name;
    EXPECT_THROW(recorder->SaveAll(), Error);
  }
  // Resources lies inside data, so this is where "../escaped" would have landed.
  EXPECT_FALSE(folder.exists("data/escaped.json"));
  EXPECT_FALSE(logged.contains("data Put!"));
  recorder->Filename = "Other";
  recorder->SaveAll();
  // The table is empty because the record opened with the scene was never closed.
  EXPECT_EQ(folder.read("data/Resources/Other.json"),
            R"({"$content":[],"$type":"trigon.SolutionTable"})");
}

}  // namespace
}  // namespace trigon::testing
