// Level rules: each broken fixture must be named by the check, and a sound level must pass.
#include "level/puzzle/level_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "level/puzzle/level_files.h"
#include "tests/level/puzzle/fixtures.h"

namespace trigon::puzzle {
namespace {

using namespace fixtures;

// The expected messages below spell these two values out as 2147483647 and -2147483648, so the
// fixtures that use them assume a 32-bit int.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// A row of the table: a level, and a piece of text that the check's report must contain. levelNo
// serves both as the level's own number and as the number inside its solution record, so no row
// here fails because the two disagree.
struct BrokenLevel {
  const char* what;
  int levelNo;
  Layout layout;
  std::vector<TileRecord> tiles;
  const char* expected;  // "" when the level is sound
};

// The shared hints all name cell (0, -2), which belongs to a full solution on each of the three
// boards. A row that keeps its board's shared hint therefore has no hint problem of its own, and
// what the check names comes from the tiles, the board or the level number.
std::vector<BrokenLevel> brokenLevels() {
  const HintPlace firstHint = hintPlace(kFirstBoard, {0, -2});
  const HintPlace stepHint = hintPlace(kStepBoard, {0, -2});
  const HintPlace twinHint = hintPlace(kTwinBoard, {0, -2});
  const auto first = [&](int color, const ShapeRows& coord, float rot) {
    return tile(color, coord, rot, firstHint);
  };
  // Used by two rows that differ only in level number: the same double cover is reported at level
  // 11 and accepted at level 10.
  const auto twins = std::vector<TileRecord>{
      tile(1, kTwinA, 0, twinHint), tile(2, kTwinB, 180, twinHint), tile(3, kTwinC, 0, twinHint)};
  // Rows are built so that a simpler count cannot explain the result. In the uncoverable board,
  // the hook's 4 cells and the strip's 5 add up to the board's 9, so the shapes decide and not the
  // totals. The hint at (1, -1) is a place where the strip of three does fit, but the strip of
  // four then has nowhere to go. The rows at the ends of the integers put kIntMax and kIntMin side
  // by side, where adding 1 to a column would overflow.
  return {
      {"the first level", 1, kFirstBoard, firstLevel().tiles, ""},
      {"a board the tiles cannot cover",
       7,
       kFirstBoard,
       {first(1, kHook, 0), first(2, {{0, 1, 2, 3, 4}}, 0)},
       "level 7: tiles cannot cover the board"},
      {"two solutions late in the game", 11, kTwinBoard, twins,
       "level 11: has more than one solution"},
      {"two solutions while teaching", 10, kTwinBoard, twins, ""},
      {"a tile needing the other orientation",
       3,
       kStepBoard,
       {tile(1, kStrip3, 0, stepHint), tile(2, kStrip4, 180, stepHint)},
       "level 3: tile 2 fits only with its reference cell on upright cells, but its InitRot needs "
       "turned ones"},
      {"a hint place in no full solution",
       4,
       kStepBoard,
       {tile(1, kStrip3, 0, hintPlace(kStepBoard, {1, -1})), tile(2, kStrip4, 0, stepHint)},
       "level 4: the first tile at its hint place (1, -1) belongs to no full solution"},
      {"a hint place off the board",
       4,
       kFirstBoard,
       {tile(1, kHook, 0, {7.0f, 0.0f}), first(2, kFan, 180)},
       "level 4: hint place (7.0, 0.0) is not on a board cell"},
      {"a repeated colour",
       5,
       kFirstBoard,
       {first(3, kHook, 0), first(3, kFan, 180)},
       "level 5: tile 2 repeats colour 3"},
      {"a colour past the palette",
       5,
       kFirstBoard,
       {first(9, kHook, 0), first(2, kFan, 180)},
       "level 5: tile 1 has colour 9"},
      {"a quarter-turned tile",
       5,
       kFirstBoard,
       {first(1, kHook, 90), first(2, kFan, 180)},
       "tile 1 has InitRot 90.0"},
      {"a tile without its reference cell",
       5,
       kFirstBoard,
       {first(1, {{1, 2, 3}, {2}}, 0), first(2, kFan, 180)},
       "tile 1 has no reference cell at row 0, column 0"},
      {"a tile reaching too far",
       5,
       kFirstBoard,
       {first(1, {{0, 1, 2, 3}}, 0), first(2, kFan, 180)},
       "tile 1 reaches 3 columns from its reference cell, at most 2 allowed"},
      {"a tile of two cells",
       5,
       kFirstBoard,
       {first(1, {{0, 1}}, 0), first(2, kFan, 180)},
       "tile 1 has 2 cells, expected 3 to 8"},
      {"a tile in two pieces",
       5,
       kFirstBoard,
       {first(1, {{0, 1, 2}, {0}}, 0), first(2, kFan, 180)},
       "tile 1 is not connected across cell edges"},
      {"a board of six rows",
       5,
       Layout{{0, 1, 2}, {0}, {0}, {0}, {0}, {0}},
       {first(1, kStrip3, 0)},
       "board has 6 rows, expected 2 to 5"},
      {"a board past the screen edge",
       5,
       Layout{{7, 8, 9}, {8}},
       {first(1, kStrip3, 0)},
       "board cell (0, 9) lies outside columns -8..8"},
      {"a board cell at the end of the integers",
       5,
       Layout{{kIntMax, kIntMin}, {kIntMax - 1, kIntMax}},
       {first(1, kStrip3, 0)},
       "level 5: board cell (0, 2147483647) lies too far out (rows and columns stay within "
       "-10000..10000)"},
      {"a tile cell at the end of the integers",
       5,
       kFirstBoard,
       {first(1, {{0, 1, kIntMin}, {1}}, 0), first(2, kFan, 180)},
       "level 5: tile 1 cell (0, -2147483648) lies too far out"},
      {"a board in two pieces",
       5,
       Layout{{-4, -3, -2, 2, 3, 4}, {-3}},
       {first(1, kStrip3, 0)},
       "board falls apart into separate pieces"},
  };
}

TEST(LevelCheck, NamesWhatIsWrongWithEachBrokenLevel) {
  // The defaults matter here: the twin rows hold only while the demand for a single solution
  // starts at level 11.
  const LevelCheckOptions options;
  for (const BrokenLevel& level : brokenLevels()) {
    const auto problems =
        checkLevel(level.levelNo, level.layout, {level.levelNo, level.tiles}, options);
    // All problem lines are joined so that the expected text may stand in any of them, and a
    // failure prints the whole report.
    std::string all;
    for (const std::string& line : problems) all += line + "\n";
    // Sound levels need their own branch: searching for an empty string succeeds in any text, so
    // the check below would pass whatever was reported.
    if (std::string(level.expected).empty()) {
      EXPECT_TRUE(problems.empty()) << level.what << ":\n" << all;
    } else {
      // This is a substring match, so a fixture may break further rules as well; the test asks
      // only that the expected problem is among those named.
      EXPECT_NE(all.find(level.expected), std::string::npos) << level.what << ":\n" << all;
    }
  }
}

// Three levels are expected, numbered 1 to 3. Level 1 passes, level 2 fails because the second
// record says 5, and level 3 fails because neither input has it. Level 4 lies past the expected
// range: it adds a problem line but does not count as failed, which is why failed is 2 beside four
// problems.
TEST(LevelCheck, ExpectsEveryLevelOnceInBothFilesInOrder) {
  const LevelCheckOptions options{3, 11};
  LevelRecord second = firstLevel();
  second.levelNo = 5;
  const std::map<int, Layout> levels = {{1, kFirstBoard}, {2, kFirstBoard}, {4, kFirstBoard}};
  const auto report = checkLevelSet(levels, {firstLevel(), second}, options);
  EXPECT_EQ(report.passed, 1);
  EXPECT_EQ(report.failed, 2);
  // Comparing the whole vector fixes the order too: problems go level by level, and levels outside
  // the range come last.
  EXPECT_EQ(report.problems, (std::vector<std::string>{
                                 "level 2: SolutionData record 2 has levelNo 5",
                                 "level 3: missing from Levels",
                                 "level 3: missing from SolutionData",
                                 "Levels: unexpected level 4",
                             }));
}

class LevelFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folder apart from those of other tests and of test
    // processes running at the same time.
    folder_ = std::filesystem::temp_directory_path() /
              ("trigon_levelcheck_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Binary mode keeps the bytes exactly as given. The stream is a temporary that closes at the end
  // of the statement, so the file is complete before the checker opens it.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::filesystem::path folder_;
};

TEST_F(LevelFolder, PassesASoundLevelSet) {
  write("Levels.json", writeLevels({{1, kFirstBoard}}));
  write("SolutionData.json", writeSolutionData({firstLevel()}));
  const auto report = checkLevelFolder(folder_.string(), {1, 11});
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(report.passed, 1);
  ASSERT_EQ(report.stats.size(), 1u);
  EXPECT_EQ(report.stats[0].cells, 9);
  // One reference cell for each tile, in record order. The hook at (0, -2) covers (0, -2), (0,
  // -1), (0, 0) and (1, -1); the fan at (0, 1) covers the other five of the nine cells.
  EXPECT_EQ(report.stats[0].solution, (std::vector<Cell>{{0, -2}, {0, 1}}));
}

// An unreadable file yields a single problem line, yet all four expected levels count as failed,
// since none of them could be checked.
TEST_F(LevelFolder, FailsEveryLevelWhenAFileDoesNotRead) {
  write("Levels.json", writeLevels({{1, kFirstBoard}}));
  write("SolutionData.json", R"([{"levelNo":1,"Tiles":[{"color":1}]}])");
  const auto report = checkLevelFolder(folder_.string(), {4, 11});
  EXPECT_EQ(report.passed, 0);
  EXPECT_EQ(report.failed, 4);
  ASSERT_EQ(report.problems.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests that the line begins with the
  // file name.
  EXPECT_EQ(report.problems[0].rfind("SolutionData.json: ", 0), 0u) << report.problems[0];
  EXPECT_NE(report.problems[0].find("missing member \"HintXPos\""), std::string::npos);

  std::filesystem::remove(folder_ / "Levels.json");
  // SolutionData.json is still malformed at this point, so the first problem listed has to be the
  // one about Levels.json.
  EXPECT_NE(checkLevelFolder(folder_.string(), {4, 11}).problems[0].find("cannot be read"),
            std::string::npos);
  // A folder in place of the file is not read as an empty file.
  std::filesystem::create_directory(folder_ / "Levels.json");
  EXPECT_NE(checkLevelFolder(folder_.string(), {4, 11}).problems[0].find("not a plain file"),
            std::string::npos);
}

}  // namespace
}  // namespace trigon::puzzle
