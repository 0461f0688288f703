// The solution table: spawning a level's tiles into the tray, the hint lookup, both file forms,
// and what a missing or malformed "SolutionData" leaves behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "level/level_data.h"
#include "platform/resources/resources.h"
#include "tests/level/level_scene.h"

namespace trigon::testing {
namespace {

// Adds nothing to the scene; it gives these tests a suite name of their own.
class SolutionData : public LevelScene {};

TEST_F(SolutionData, TheExampleLevelPutsTwoTilesIntoTheTrayAndHintsAtItsFirstTile) {
  build();
  // call returns false when the action fails, with the error going to the log, as the fault tests
  // below show. Tests that expect an exception call the method directly instead.
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(1); }));
  ASSERT_EQ(tray->childCount(), 2);
  SceneObject& first = tray->child(0);
  SceneObject& second = tray->child(1);
  EXPECT_EQ(first.childCount(), 4);
  EXPECT_EQ(TilePlacement::shownColour(first.child(0)), 1);
  EXPECT_EQ(second.childCount(), 5);
  EXPECT_EQ(TilePlacement::shownColour(second.child(0)), 2);
  // InitRot 180 turns every cell the other way round from InitRot 0.
  EXPECT_EQ(second.child(0).localRotation(), -180.0f);  // (0, 0)
  EXPECT_EQ(second.child(2).localRotation(), 0.0f);     // (1, 0)

  const Vec2 centre = solution->GetHintCenter(1);
  EXPECT_FLOAT_EQ(centre.x, -0.9f);
  EXPECT_FLOAT_EQ(centre.y, 1.8f);

  // The hint tile has no parent, so it is not among the tray's children, yet it must match the
  // first tray tile child by child in position, rotation and colour.
  SceneObject& copy = solution->GetHintTile(1);
  EXPECT_EQ(copy.parent(), nullptr);
  // Has to be fatal, because the loop uses one tile's child count to index the other.
  ASSERT_EQ(copy.childCount(), first.childCount());
  for (int i = 0; i < copy.childCount(); ++i) {
    EXPECT_EQ(copy.child(i).localPosition(), first.child(i).localPosition());
    EXPECT_EQ(copy.child(i).localRotation(), first.child(i).localRotation());
    EXPECT_EQ(TilePlacement::shownColour(copy.child(i)), 1);
  }
}

// The record numbered 2 stands first, so asking for level 1 shows its colour 4. Asking for level 3
// throws although a record carries that number, because the table has just two entries.
TEST_F(SolutionData, LevelsAreFoundByPositionNotByTheirRecordedNumber) {
  build(
      kExampleLevels,
      R"([{"levelNo":2,"Tiles":[{"color":4,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]},)"
      R"({"levelNo":3,"Tiles":[{"color":5,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0,1]]}]}])");
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(1); }));
  ASSERT_EQ(tray->childCount(), 1);
  EXPECT_EQ(TilePlacement::shownColour(tray->child(0).child(0)), 4);
  frames(1);
  EXPECT_THROW(solution->ShowNextLevel(3), IndexError);
}

// The bare 7 becomes an empty record and is not dropped. Without that, the record for level 3
// would move to position 2 and each later level would show its neighbour's tiles.
TEST_F(SolutionData, AMalformedRecordKeepsItsPlaceSoLaterLevelsKeepTheirTiles) {
  build(
      kExampleLevels,
      R"([{"levelNo":1,"Tiles":[{"color":4,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]},)"
      R"(7,)"
      R"({"levelNo":3,"Tiles":[{"color":5,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0,1]]}]}])");
  ASSERT_EQ(solution->TotalData1->size(), 3u);
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(3); }));
  ASSERT_EQ(tray->childCount(), 1);
  EXPECT_EQ(TilePlacement::shownColour(tray->child(0).child(0)), 5);
  frames(1);
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(2); }));
  frames(1);
  EXPECT_EQ(tray->childCount(), 0);
}

TEST_F(SolutionData, ThePlainAndTheWrappedFormGiveTheSameTable) {
  build();
  // This must be a copy: LoadData below fills the same member again, and a reference would compare
  // the new table with itself.
  const SolutionTable plain = *solution->TotalData1;
  const std::string wrapped =
      std::string(R"({"$content":)") + kExampleSolutions + R"(,"$type":"whatever.List"})";
  engine.resources().addEmbedded("SolutionData", wrapped);
  solution->LoadData();
  ASSERT_TRUE(solution->TotalData1.has_value());
  const SolutionTable& other = *solution->TotalData1;
  ASSERT_EQ(other.size(), plain.size());
  ASSERT_EQ(other[0].Tiles.size(), plain[0].Tiles.size());
  EXPECT_EQ(other[0].levelNo, plain[0].levelNo);
  for (size_t i = 0; i < plain[0].Tiles.size(); ++i) {
    const TilesInLevel &a = plain[0].Tiles[i], &b = other[0].Tiles[i];
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.HintXPos, b.HintXPos);
    EXPECT_EQ(a.HintYPos, b.HintYPos);
    EXPECT_EQ(a.InitRot, b.InitRot);
    EXPECT_EQ(a.coord, b.coord);
  }
  // Covers both loads, as the log is not cleared in between: neither form may cause an error.
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// Old tiles are only marked for removal and stay children until the frame ends. Right after a
// second spawn childCount gives 4, two old and two new, so code that counts tiles within the same
// frame needs liveChildren.
TEST_F(SolutionData, TheOldTilesGoAtTheFrameEnd) {
  build();
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(1); }));
  frames(1);
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(1); }));
  ASSERT_EQ(tray->childCount(), 4) << "the two old tiles count until the frame ends";
  EXPECT_EQ(liveChildren(*tray), 2);
  frames(1);
  EXPECT_EQ(tray->childCount(), 2);
}

// The negative case tells truncation from rounding down: -59.9 becomes -59, where floor would give
// -60.
TEST(InitRot, IsTruncatedTowardZero) {
  EXPECT_EQ(rotationOf(180.0f), 180);
  EXPECT_EQ(rotationOf(59.9f), 59);
  EXPECT_EQ(rotationOf(-59.9f), -59);
  EXPECT_EQ(rotationOf(0.0f), 0);
}

// errorsAtStart counts what loading alone logs; level is the one then asked for, which must fail
// in each case.
struct SolutionFault {
  const char* name;
  const char* solutions;  // nullptr: the resource is missing
  int errorsAtStart;
  int level;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const SolutionFault& c, std::ostream* os) {
  *os << c.name;
}

// The result becomes part of the test name, so case names must be unique and made of letters,
// digits or underscores, without spaces.
std::string faultName(const ::testing::TestParamInfo<SolutionFault>& info) {
  return info.param.name;
}

class SolutionLoadFault : public LevelScene, public ::testing::WithParamInterface<SolutionFault> {};

TEST_P(SolutionLoadFault, EmptiesTheTrayLogsOneErrorAndKeepsRunning) {
  build(kExampleLevels, GetParam().solutions);
  EXPECT_EQ(logged.errorCount(), GetParam().errorsAtStart) << logged.text();
  // A tile left from before the load must go all the same.
  SceneObject& old = placement->SetTileConfig({{0}}, 1, 0);
  old.setParent(tray.get(), true);
  frames(1);
  // Drops the errors from loading, so the counts below belong to ShowNextLevel alone.
  logged.clear();
  EXPECT_FALSE(call([&] { solution->ShowNextLevel(GetParam().level); }));
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  // Several frames pass so that an error repeated on each frame would show up in the second count.
  frames(3);
  EXPECT_EQ(tray->childCount(), 0);
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
}

// A missing resource and broken syntax are logged at load. The number at the top and the wrapper
// without content are valid JSON, so loading logs nothing and the failure appears when a level is
// shown. The last two rows use a good table and ask for a level on either side of it: levels count
// from 1, so 0 has no record.
INSTANTIATE_TEST_SUITE_P(
    Files, SolutionLoadFault,
    ::testing::Values(SolutionFault{"Missing", nullptr, 1, 1},
                      SolutionFault{"SyntaxError", R"([{"levelNo":1,)", 1, 1},
                      SolutionFault{"ANumberAtTheTop", "42", 0, 1},
                      SolutionFault{"WrappedWithoutContent", R"({"$type":"x"})", 0, 1},
                      SolutionFault{"LevelBeyondTheTable", kExampleSolutions, 0, 2},
                      SolutionFault{"LevelZero", kExampleSolutions, 0, 0}),
    faultName);

// Colour 12 is refused at the second tile. The first tile stays alive in the tray, the second
// leaves nothing behind, and the third, though sound, is not spawned because the loop has already
// been left.
TEST_F(SolutionData, ABadColourStopsTheSpawnAtThatTileAndKeepsTheOnesBefore) {
  build(kExampleLevels,
        R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]},)"
        R"({"color":12,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0,1]]},)"
        R"({"color":2,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]}])");
  EXPECT_FALSE(call([&] { solution->ShowNextLevel(1); }));
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  frames(1);
  ASSERT_EQ(tray->childCount(), 1);
  EXPECT_EQ(TilePlacement::shownColour(tray->child(0).child(0)), 1);
  EXPECT_EQ(liveChildren(*tray), 1);
}

// An empty level is valid to show, but the hint is taken from a level's first tile, so both hint
// calls throw when there is none.
TEST_F(SolutionData, ALevelWithoutTilesLeavesTheTrayEmptyAndHasNoHint) {
  build(kExampleLevels, R"([{"levelNo":1,"Tiles":[]}])");
  ASSERT_TRUE(call([&] { solution->ShowNextLevel(1); }));
  EXPECT_EQ(tray->childCount(), 0);
  EXPECT_THROW(solution->GetHintCenter(1), IndexError);
  EXPECT_THROW(solution->GetHintTile(1), IndexError);
}

// skipped is compared as a whole, not searched for, so a row fixes both which members are named
// and in what order.
struct MemberFault {
  const char* what;
  const char* record;  // one level record
  const char* skipped;
  int tiles;  // tiles kept in the record
  int color;  // of its first tile, when it has one
};

TEST(SolutionRecords, MembersOfTheWrongKindKeepTheirDefaultsAndAreNamed) {
  // A tile that is no object is dropped, so the second tile moves up and its colour 2 comes first.
  // A tile that is an empty object is kept, with every member at its default. Numbers are not bent
  // to fit: 1.5 does not become 1, and 99999999999, past the int limit of 2147483647, leaves the
  // colour at 0. The largest value, 2^64 - 1, does not fit a signed 64-bit integer either, so a
  // careless conversion could turn it into -1.
  const MemberFault cases[] = {
      {"a sound record",
       R"({"levelNo":1,"Tiles":[{"color":3,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]})",
       "", 1, 3},
      {"tiles as text", R"({"levelNo":1,"Tiles":"x"})", "the Tiles of record 1", 0, 0},
      {"a tile that is a number",
       R"({"levelNo":1,"Tiles":[5,{"color":2,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]})",
       "tile 1 of record 1", 1, 2},
      {"hints as text and null",
       R"({"levelNo":1,"Tiles":[{"color":1,"HintXPos":"a","HintYPos":null,"InitRot":0,"coord":[[0]]}]})",
       "the HintXPos/HintYPos of tile 1 of record 1", 1, 1},
      {"a tile without members", R"({"levelNo":1,"Tiles":[{}]})",
       "the color/HintXPos/HintYPos/InitRot/coord of tile 1 of record 1", 1, 0},
      {"a colour as text",
       R"({"levelNo":1,"Tiles":[{"color":"red","HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]})",
       "the color of tile 1 of record 1", 1, 0},
      {"a fractional colour",
       R"({"levelNo":1,"Tiles":[{"color":1.5,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]})",
       "the color of tile 1 of record 1", 1, 0},
      {"a colour beyond int",
       R"({"levelNo":1,"Tiles":[{"color":99999999999,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]})",
       "the color of tile 1 of record 1", 1, 0},
      {"a colour beyond long long",
       R"({"levelNo":1,"Tiles":[{"color":18446744073709551615,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]})",
       "the color of tile 1 of record 1", 1, 0},
  };
  for (const MemberFault& c : cases) {
    // Declared inside the loop so that no text carries over from one case to the next.
    std::string skipped;
    const auto table =
        convertSolutionData(nlohmann::json::parse(std::string("[") + c.record + "]"), &skipped);
    ASSERT_TRUE(table.has_value()) << c.what;
    ASSERT_EQ(table->size(), 1u) << c.what;
    EXPECT_EQ(skipped, c.skipped) << c.what;
    const TilesPerLevel& level = table->front();
    EXPECT_EQ(level.levelNo, 1) << c.what;
    ASSERT_EQ(int(level.Tiles.size()), c.tiles) << c.what;
    if (c.tiles > 0) {
      // Indexing is allowed only when a tile was kept; the row with text for Tiles expects none.
      EXPECT_EQ(level.Tiles[0].color, c.color) << c.what;
      EXPECT_EQ(level.Tiles[0].HintXPos, 0.0f) << c.what;
    }
  }
}

// Defaulted members from both records are gathered into one line, so a badly damaged file still
// logs a single error. Within record 2 the tile's colour is named before the record's own levelNo,
// and the search text depends on that order.
TEST_F(SolutionData, TheLoaderNamesEveryDefaultedMemberInOneErrorLine) {
  build(kExampleLevels,
        R"([{"levelNo":1,"Tiles":"x"},{"levelNo":"two","Tiles":[{"color":1.5,"HintXPos":0,)"
        R"("HintYPos":0,"InitRot":0,"coord":[[0]]}]}])");
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  EXPECT_NE(logged.text().find(R"("SolutionData": left out the Tiles of record 1, the color of )"
                               R"(tile 1 of record 2, the levelNo of record 2)"),
            std::string::npos)
      << logged.text();
}

// Needs no scene: the resource reader is called directly, and its error is caught here instead of
// ending up in the log. The number 1e400 fails in the parser, so the message speaks of invalid
// JSON and not of a levelNo of the wrong kind.
TEST(SolutionRecords, ANumberBeyondADoubleIsAnErrorNamingTheResource) {
  Resources resources;
  resources.addEmbedded("SolutionData", R"([{"levelNo":1e400,"Tiles":[]}])");
  try {
    readJsonResource(resources, "SolutionData");
    ADD_FAILURE() << "1e400 was read";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(R"("SolutionData" is not valid JSON)"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace trigon::testing
