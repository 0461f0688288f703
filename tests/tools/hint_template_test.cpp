// The hint template writer: one placeholder entry per level, only for multiples of five.
#include "tools/hint_template.h"

#include "tests/tools/recorder_fixture.h"

namespace trigon::testing {
namespace {

const std::string kEntry =
    R"({"RelativeStartPos":{"x":540,"y":766,"z":0},)"
    R"("hint1":{"x1":0,"y1":0,"x2":0,"y2":0,"x3":0,"y3":0,"x4":0,"y4":0},)"
    R"("hint2":{"x1":0,"y1":0,"x2":0,"y2":0,"x3":0,"y3":0,"x4":0,"y4":0},"Color":1})";

TEST(HintTemplate, FiveLevelsGiveFiveIdenticalEntriesKeyedOneToFive) {
  TempFolder folder;
  log::Capture logged;
  std::string path;
  ASSERT_TRUE(writeHintTemplate(folder.path(), "hints", 5, &path));
  EXPECT_EQ(path, folder.file("hints.json"));
  std::string expected = R"({"levels":{)";
  for (int i = 1; i <= 5; ++i)
    expected += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\":" + kEntry;
  expected += "}}";
  EXPECT_EQ(folder.read("hints.json"), expected);
  EXPECT_TRUE(logged.contains("data Put!"));
}

TEST(HintTemplate, ACountThatIsNotAMultipleOfFiveWritesNothing) {
  TempFolder folder;
  log::Capture logged;
  EXPECT_FALSE(writeHintTemplate(folder.path(), "hints", 12));
  EXPECT_TRUE(logged.contains("LevelCount not multiple of 5"));
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_FALSE(logged.contains("data Put!"));
  EXPECT_FALSE(folder.exists("hints.json"));
}

TEST(HintTemplate, NoLevelsGiveAnEmptyLevelsObjectAndReplaceTheOldFile) {
  TempFolder folder;
  folder.write("hints.json", std::string(4096, 'x'));
  ASSERT_TRUE(writeHintTemplate(folder.path(), "hints", 0));
  EXPECT_EQ(folder.read("hints.json"), R"({"levels":{}})");
}

}  // namespace
}  // namespace trigon::testing
