// The layout table: lookup by the exact decimal key, and what a missing or malformed "Levels"
// resource leaves behind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/level/level_scene.h"

namespace trigon::testing {
namespace {

class LevelTable : public LevelScene {};

TEST_F(LevelTable, LevelTwelveIsReadFromTheMemberTwelveOnly) {
  build(R"({"012":[[0]]," 12":[[0,1]],"12":[[0,1,2]],"+12":[[0,1,2,3]]})");
  ASSERT_TRUE(call([&] { levelGen->ShowNextLevel(12); }));
  EXPECT_EQ(board->childCount(), 3);
}

TEST_F(LevelTable, KeysWithLeadingZerosOrSpacesAreNeverUsed) {
  build(R"({"012":[[0]]," 12":[[0,1]],"12 ":[[0,1]]})");
  EXPECT_THROW(levelGen->ShowNextLevel(12), MissingKeyError);
  EXPECT_EQ(board->childCount(), 0);
}

// Each scene load reads the table of the text it finds: a table kept from an earlier load
// serves only the same text, and what it left out is logged again.
TEST_F(LevelTable, EachLoadReadsTheTextItFinds) {
  const struct {
    const char* levels;
    int cells;
    int errors;
  } loads[] = {
      {R"({"1":[[0,1,2]]})", 3, 0},
      {R"({"1":[[0,1]],"2":[[0,"two"]]})", 2, 1},
      {R"({"1":[[0,1,2]]})", 3, 0},
      {R"({"1":[[0,1]],"2":[[0,"two"]]})", 2, 1},
  };
  for (const auto& load : loads) {
    logged.clear();
    build(load.levels);
    EXPECT_EQ(logged.errorCount(), load.errors) << load.levels << ": " << logged.text();
    ASSERT_TRUE(call([&] { levelGen->ShowNextLevel(1); }));
    EXPECT_EQ(board->childCount(), load.cells) << load.levels;
  }
}

struct LoadFault {
  const char* name;
  const char* levels;  // nullptr: the resource is missing
  int errorsAtCreation;
};

void PrintTo(const LoadFault& c, std::ostream* os) {
  *os << c.name;
}

std::string faultName(const ::testing::TestParamInfo<LoadFault>& info) {
  return info.param.name;
}

class LevelsLoadFault : public LevelScene, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(LevelsLoadFault, LogsAtCreationAsTheFileDeservesAndTheFirstBuildFailsAtItsLookup) {
  build(GetParam().levels);
  EXPECT_EQ(logged.errorCount(), GetParam().errorsAtCreation) << logged.text();
  logged.clear();
  EXPECT_FALSE(call([&] { levelGen->ShowNextLevel(1); }));
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  frames(3);
  EXPECT_EQ(board->childCount(), 0);
  EXPECT_EQ(logged.errorCount(), 1) << "the game keeps running without further errors";
}

INSTANTIATE_TEST_SUITE_P(Files, LevelsLoadFault,
                         ::testing::Values(LoadFault{"Missing", nullptr, 1},
                                           LoadFault{"SyntaxError", R"({"1":[[0,1]],)", 1},
                                           LoadFault{"TopLevelArrayOfNumbers", "[1,2,3]", 0},
                                           LoadFault{"LevelOneWithTextInARow",
                                                     R"({"1":[[0,"one"]],"2":[[0]]})", 1},
                                           LoadFault{"NoMemberForLevelOne", R"({"2":[[0,1]]})", 0}),
                         faultName);

}  // namespace
}  // namespace trigon::testing
