// Keeping the placed tiles in integer keys, and the test that a kept state still fits its level.
#include "game/kept_level.h"

#include <gtest/gtest.h>

#include "platform/store/preference_store.h"

namespace trigon::testing {
namespace {

// The teaching level: two tiles that fill a board of two rows.
const puzzle::Layout kBoard = {{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}};
// Cells are offsets from a tile's reference cell, row by row, already in their turned position. On
// (0, -2) the first tile covers columns -2, -1, 0 of row 0 and column -1 of row 1; on (0, 1) the
// second covers column 1 of row 0 and columns 0 to 3 of row 1. Together they fill all nine cells.
const std::vector<puzzle::TileRecord> kTiles = {{1, 0, 0, 0.0f, {{0, 1, 2}, {1}}},
                                                {2, 0, 0, 180.0f, {{0}, {-1, 0, 1, 2}}}};

// The fingerprint matches kBoard and kTiles, so a misfit reported for such a state comes from its
// tiles.
KeptLevel keptOf(std::vector<KeptTile> tiles) {
  return {7, levelFingerprint(kBoard, kTiles), std::move(tiles)};
}

TEST(KeptLevelKeys, ReadBackWhatWasWrittenAndNothingOnceCleared) {
  MemoryPreferenceStore prefs;
  EXPECT_FALSE(readKeptLevel(prefs).has_value()) << "a fresh store keeps nothing";
  // The tiles are listed out of index order to show that the order survives, and the second uses
  // coordinates close to the limits of what can be packed.
  const KeptLevel kept = keptOf({{1, {0, 1}}, {0, {-2047, 2047}}});
  ASSERT_TRUE(writeKeptLevel(prefs, kept));
  EXPECT_EQ(readKeptLevel(prefs), kept);

  // A shorter state after a tile was taken back leaves no stale tile behind.
  const KeptLevel fewer = keptOf({{0, {0, -2}}});
  ASSERT_TRUE(writeKeptLevel(prefs, fewer));
  EXPECT_EQ(readKeptLevel(prefs), fewer);

  // The daily's keys are apart: writing or clearing them leaves the level's state alone.
  const KeptLevel daily = keptOf({{1, {0, 1}}});
  ASSERT_TRUE(writeKeptLevel(prefs, daily, kKeptDailyKeys));
  EXPECT_EQ(readKeptLevel(prefs), fewer);
  EXPECT_EQ(readKeptLevel(prefs, kKeptDailyKeys), daily);
  clearKeptLevel(prefs, kKeptDailyKeys);
  EXPECT_EQ(readKeptLevel(prefs), fewer);

  clearKeptLevel(prefs);
  EXPECT_FALSE(readKeptLevel(prefs).has_value());
}

TEST(KeptLevelKeys, RefusesWhatCannotBePackedAndWritesNothing) {
  // Tile indexes 128 and -1 and coordinates 2048 and -2049 are out of range, while 2047 passes in
  // the test above.
  for (const KeptTile& t : {KeptTile{128, {0, 0}}, KeptTile{-1, {0, 0}}, KeptTile{0, {2048, 0}},
                            KeptTile{0, {0, -2049}}}) {
    MemoryPreferenceStore prefs;
    // The valid tile comes first on purpose: a writer that stored tiles while checking them would
    // leave KeptTile0 behind. The whole state has to be checked before the first write.
    EXPECT_FALSE(writeKeptLevel(prefs, keptOf({{0, {0, -2}}, t})));
    EXPECT_EQ(prefs.getInt("KeptLevel"), 0);
    EXPECT_EQ(prefs.getInt("KeptTile0"), 0);
  }
}

TEST(KeptLevelKeys, ADamagedCountReadsAsAStateWithoutTiles) {
  // The reader must not trust the count as a loop bound. The state still reads back, but without
  // tiles, and a state without tiles never fits, so it is turned down there.
  for (int count : {-1, 100000}) {
    MemoryPreferenceStore prefs;
    ASSERT_TRUE(writeKeptLevel(prefs, keptOf({{0, {0, -2}}})));
    prefs.setInt("KeptCount", count);
    const auto kept = readKeptLevel(prefs);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->tiles.empty());
    EXPECT_NE(keptLevelMisfit(*kept, kBoard, kTiles), "");
  }
}

TEST(KeptLevelFingerprint, ChangesWithTheBoardTheTilesAndTheirWayRound) {
  const int base = levelFingerprint(kBoard, kTiles);
  EXPECT_NE(base, 0);
  puzzle::Layout board = kBoard;
  board[1].push_back(4);
  EXPECT_NE(levelFingerprint(board, kTiles), base);
  // The tiles start again from kTiles before each change, so one difference at a time is tested
  // against the base.
  auto tiles = kTiles;
  tiles[0].coord[1] = {0};
  EXPECT_NE(levelFingerprint(kBoard, tiles), base);
  tiles = kTiles;
  tiles[1].initRot = 0;
  EXPECT_NE(levelFingerprint(kBoard, tiles), base);
  tiles = kTiles;
  tiles[0].color = 5;  // a new colour does not move a tile: the kept places still hold
  EXPECT_EQ(levelFingerprint(kBoard, tiles), base);
}

struct MisfitCase {
  const char* what;
  std::vector<KeptTile> tiles;
  bool fits;
};

TEST(KeptLevelFit, AcceptsRealPlacesAndNamesWhatIsWrongOtherwise) {
  // On (0, 0) the first tile needs columns 0 to 2 of row 0, which ends at column 1. On (0, -1) its
  // four cells all exist, but one column sideways swaps upward and downward triangles, so it still
  // cannot lie there.
  const std::vector<MisfitCase> cases = {
      {"the first tile in its place", {{0, {0, -2}}}, true},
      {"both tiles, filling the board", {{0, {0, -2}}, {1, {0, 1}}}, true},
      {"no tiles", {}, false},
      {"a tile the level does not have", {{2, {0, -2}}}, false},
      {"one tile twice", {{0, {0, -2}}, {0, {0, -2}}}, false},
      {"a tile standing off the board", {{0, {0, 0}}}, false},
      {"a tile on a cell of the other orientation", {{0, {0, -1}}}, false},
      {"two tiles on one cell", {{0, {0, -2}}, {1, {0, -1}}}, false},
  };
  for (const MisfitCase& c : cases) {
    // An empty answer means the state fits; otherwise the text gives the reason, whose wording is
    // not tested.
    const std::string why = keptLevelMisfit(keptOf(c.tiles), kBoard, kTiles);
    EXPECT_EQ(why.empty(), c.fits) << c.what << ": " << why;
  }
  KeptLevel other = keptOf({{0, {0, -2}}});
  // Flipping one bit is sure to give a different fingerprint, and the tile alone would fit, so the
  // fingerprint must be what rejects it.
  other.fingerprint ^= 1;
  EXPECT_NE(keptLevelMisfit(other, kBoard, kTiles), "") << "kept for other level data";
}

}  // namespace
}  // namespace trigon::testing
