// The view of the level in play: its lookups agree with what the scene shows, as a tile moves
// from the tray to the board, and for a level outside the hundred.
#include "game/level_in_play.h"

#include <gtest/gtest.h>

#include <set>

#include "game/daily_play.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

class LevelInPlayView : public GameFixture {
 protected:
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
};

TEST_F(LevelInPlayView, FindsEveryBoardCellAndFollowsATileFromTheTrayToTheBoard) {
  bootIntoLevel(scenarioResources(), 1);
  const LevelInPlay& l = level();
  EXPECT_EQ(l.levelNumber(), 1);
  EXPECT_FALSE(l.playingExtra());
  EXPECT_EQ(l.name(), "level 1");

  // Every board cell stands on the centre of one cell of the layout, each on its own.
  std::set<puzzle::Cell> seen;
  for (SceneObject* cell : board().children()) {
    const std::optional<puzzle::Cell> c = l.cellCentredAt(cell->position().xy());
    ASSERT_TRUE(c.has_value()) << "a board cell off every cell centre";
    EXPECT_EQ(l.cellAt(cell->position().xy()), *c);
    EXPECT_TRUE(seen.insert(*c).second);
  }
  size_t cells = 0;
  for (const auto& row : l.layout()) cells += row.size();
  EXPECT_EQ(seen.size(), cells);
  EXPECT_FALSE(l.cellCentredAt(l.cellCentre({0, 0}) + Vec2{0.2f, 0}).has_value());

  // The tiles in the order of the tile list, each found by its colour in the tray.
  const std::vector<puzzle::TileRecord> tiles = l.tiles();
  ASSERT_EQ(l.levelTiles().size(), tiles.size());
  for (size_t i = 0; i < tiles.size(); ++i) {
    SceneObject* tile = l.levelTiles()[i].get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(l.trayTileOfColour(tiles[i].color), tile);
    EXPECT_EQ(l.placedTileOfColour(tiles[i].color), nullptr);
  }
  EXPECT_EQ(l.trayTileList().size(), tiles.size());

  dragTileToCell(*trayTile(1), 0, -2);
  host.run(0.3);
  SceneObject* placedOne = l.placedTileOfColour(1);
  ASSERT_NE(placedOne, nullptr) << "the tile snapped onto the board";
  EXPECT_EQ(placedOne, l.levelTiles()[0].get());
  EXPECT_EQ(l.trayTileOfColour(1), nullptr);
  EXPECT_EQ(l.trayTileList().size(), tiles.size() - 1);
  EXPECT_EQ(l.placedTileList().size(), 1u);
  EXPECT_EQ(l.cellCentredAt(placedOne->position().xy()), (puzzle::Cell{0, -2}));
}

TEST_F(LevelInPlayView, ADailyIsPlayedJustPastTheShippedLevelsUnderItsOwnName) {
  bootIntoLevel(scenarioResources(), 1);
  ASSERT_TRUE(gm().daily->PlayDaily(CalendarDate{2027, 3, 1}));
  host.run(0.7);
  const LevelInPlay& l = level();
  EXPECT_TRUE(l.playingDaily());
  EXPECT_EQ(l.levelNumber(), 4) << "three scenario levels are loaded";
  EXPECT_EQ(l.name(), "daily 2027-03-01");
  EXPECT_EQ(l.trayTileList().size(), l.tiles().size());
  EXPECT_EQ(l.layout(), l.extraLevel()->layout);
}

}  // namespace
}  // namespace trigon::testing
