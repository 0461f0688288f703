// The level tables as level codes (what the browser build carries): written from the shipped
// JSON they read back as exactly the tables the game reads from the JSON, and tables a code
// cannot hold as they are, or a damaged line, are refused with the reason.
#include "level/coded_level_tables.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/puzzle/level_code_pack.h"
#include "level/puzzle/level_files.h"
#include "platform/resources/embedded.h"
#include "platform/resources/resources.h"
#include "platform/scene/error.h"

namespace trigon::testing {
namespace {

// The shipped JSON is written as a pack of level codes, placed in the resources and read back, and
// the result is compared with the tables converted straight from the same JSON. Tiles are compared
// field by field with no tolerance, so a rounded angle counts as a difference. Further tests
// change the tables before writing, or the pack before reading, and expect a refusal that names
// the cause.
bool sameTile(const TilesInLevel& a, const TilesInLevel& b) {
  return a.color == b.color && a.HintXPos == b.HintXPos && a.HintYPos == b.HintYPos &&
         a.InitRot == b.InitRot && a.coord == b.coord;
}

// A refused write is reported with its reason but does not stop the caller, which then goes on
// with an empty pack.
std::string shippedPack() {
  const puzzle::LevelTables tables{puzzle::readLevels(embedded::resource_levels()),
                                   puzzle::readSolutionData(embedded::resource_solution_data())};
  std::string why;
  const auto pack = puzzle::writeLevelCodePack(tables, &why);
  EXPECT_TRUE(pack) << why;
  return pack.value_or("");
}

TEST(CodedLevelTables, ReadBackAsExactlyTheTablesTheGameReadsFromTheJson) {
  const auto levels =
      convertLevels(nlohmann::json::parse(embedded::resource_levels()), nullptr).value();
  const auto solutions =
      convertSolutionData(nlohmann::json::parse(embedded::resource_solution_data()), nullptr)
          .value();
  Resources resources;
  const std::string pack = shippedPack();
  resources.addEmbedded(kLevelCodesResource, pack);
  const auto coded = readCodedLevelTables(resources);
  ASSERT_TRUE(coded);
  EXPECT_EQ(coded->levels, levels);
  // Fatal, as is the tile count below, because the loops index both tables by the size of one.
  ASSERT_EQ(coded->solutions.size(), solutions.size());
  for (size_t i = 0; i < solutions.size(); ++i) {
    const TilesPerLevel& a = coded->solutions[i];
    const TilesPerLevel& b = solutions[i];
    EXPECT_EQ(a.levelNo, b.levelNo);
    ASSERT_EQ(a.Tiles.size(), b.Tiles.size()) << "level " << b.levelNo;
    for (size_t k = 0; k < b.Tiles.size(); ++k)
      EXPECT_TRUE(sameTile(a.Tiles[k], b.Tiles[k])) << "level " << b.levelNo << " tile " << k + 1;
  }
  // A ninth of the JSON text, or less.
  EXPECT_LT(pack.size() * 9,
            embedded::resource_levels().size() + embedded::resource_solution_data().size());
}

// Absent codes give an empty result and no exception, even with the JSON levels present. A damaged
// pack throws instead, so the two cases stay distinct.
TEST(CodedLevelTables, ResourcesWithoutLevelCodesHoldNone) {
  Resources resources;
  resources.addEmbedded("Levels", embedded::resource_levels());
  EXPECT_FALSE(readCodedLevelTables(resources));
}

TEST(CodedLevelTables, RefusesTablesACodeWouldChange) {
  const auto shipped = puzzle::readSolutionData(embedded::resource_solution_data());
  const auto boards = puzzle::readLevels(embedded::resource_levels());
  struct Case {
    // The reason needs to be only a part of the message. Records and tiles are indexed from 0, so
    // records[4].tiles[1] is the second tile of level 5.
    const char* what;
    void (*change)(puzzle::LevelTables&);
    const char* reason;
  };
  const Case cases[] = {
      {"a second tile with its own hint place",
       [](puzzle::LevelTables& t) { t.records[4].tiles[1].hintX += 1; },
       "level 5 would not read back"},
      // Level 1's second tile lies at 180: read as a whole angle, the half is lost.
      {"a tile turned half a degree more",
       [](puzzle::LevelTables& t) { t.records[0].tiles[1].initRot = 180.5f; },
       "level 1 would not read back"},
      {"a record out of place",
       [](puzzle::LevelTables& t) { std::swap(t.records[0], t.records[1]); }, "place 1 is level 2"},
      {"a missing board", [](puzzle::LevelTables& t) { t.levels.erase(7); },
       "100 solution records"},
      {"a board for a level after a gap",
       [](puzzle::LevelTables& t) {
         // Moving the board of level 100 to 101 keeps the number of boards unchanged, so a
         // comparison of counts cannot catch it; the gap itself must be noticed.
         t.levels[101] = t.levels.at(100);
         t.levels.erase(100);
       },
       "no board for level 100"},
  };
  for (const Case& c : cases) {
    // Each case changes its own fresh copy, so no change carries over into the next.
    puzzle::LevelTables tables{boards, shipped};
    c.change(tables);
    std::string why;
    EXPECT_FALSE(puzzle::writeLevelCodePack(tables, &why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

TEST(CodedLevelTables, ADamagedLineIsRefusedByItsNumber) {
  std::string pack = shippedPack();
  const size_t third = pack.find('\n', pack.find('\n') + 1) + 1;
  // Swapping in B where there is an A, and A otherwise, makes sure the character really changes
  // whatever the pack holds.
  pack[third + 5] = pack[third + 5] == 'A' ? 'B' : 'A';
  std::string why;
  EXPECT_FALSE(puzzle::readLevelCodePack(pack, &why));
  EXPECT_EQ(why.rfind("line 3: the level code is damaged", 0), 0u) << why;

  Resources resources;
  resources.addEmbedded(kLevelCodesResource, pack);
  // The pack reader returns nothing and fills in the reason, while reading through the resources
  // turns the same damage into an exception.
  EXPECT_THROW(readCodedLevelTables(resources), Error);
}

}  // namespace
}  // namespace trigon::testing
