// The hint template writer, placed in a scene as designers use it: one placeholder entry per
// level, only for multiples of five, written when it starts.
#include "tools/hint_template.h"

#include <optional>

#include "tests/support/engine_fixture.h"
#include "tests/tools/recorder_fixture.h"
#include "tools/json_writer.h"

namespace trigon::testing {
namespace {

// These tests compare the written file byte for byte, and check that a refused count leaves no
// file and an unchanged path. Each test loads a scene through place, where the component has not
// started yet, and then runs a frame so that start writes or refuses. Results are read back from
// the temporary folder and the captured log.
const std::string kEntry =
    R"({"RelativeStartPos":{"x":540,"y":766,"z":0},)"
    R"("hint1":{"x1":0,"y1":0,"x2":0,"y2":0,"x3":0,"y3":0,"x4":0,"y4":0},)"
    R"("hint2":{"x1":0,"y1":0,"x2":0,"y2":0,"x3":0,"y3":0,"x4":0,"y4":0},"Color":1})";

class HintTemplate : public EngineFixture {
 protected:
  // A scene holding one writer; without a count it keeps the default.
  JsonWriter& place(std::optional<int> count = {}) {
    JsonWriter* writer = nullptr;
    load([&](Scene& s) {
      writer = &s.create("HintTemplate").addComponent<JsonWriter>();
      writer->path = folder.path();
      writer->name = "hints";
      if (count) writer->levelCount = *count;
    });
    return *writer;
  }
  TempFolder folder;
};

TEST_F(HintTemplate, TheDefaultWritesFiveIdenticalEntriesKeyedOneToFiveWhenItStarts) {
  JsonWriter& writer = place();
  EXPECT_FALSE(folder.exists("hints.json")) << "written before the start";
  frames(1);
  EXPECT_EQ(writer.path, folder.file("hints.json"));
  std::string expected = R"({"levels":{)";
  for (int i = 1; i <= 5; ++i)
    expected += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\":" + kEntry;
  expected += "}}";
  EXPECT_EQ(folder.read("hints.json"), expected);
  EXPECT_EQ(writer.data2().dump(), expected);
  EXPECT_EQ(writer.HintConfig().size(), 5u);
  EXPECT_TRUE(logged.contains("data Put!"));
  frames(3);
  EXPECT_EQ(writer.path, folder.file("hints.json")) << "the run happens once";
}

TEST_F(HintTemplate, ABadCountWritesNothing) {
  struct Case {
    int count;
    const char* error;
  };
  // 12 % 5 is 2 and stops at the first check. -5 % 5 is 0 in C++, so -5 passes that check and is
  // refused by the one for negative counts.
  for (const Case& c :
       {Case{12, "LevelCount not multiple of 5"}, Case{-5, "LevelCount must not be negative"}}) {
    SCOPED_TRACE(c.count);
    JsonWriter& writer = place(c.count);
    frames(1);
    EXPECT_EQ(logged.errorCount(), 1);
    EXPECT_TRUE(logged.contains(c.error)) << logged.text();
    EXPECT_FALSE(logged.contains("data Put!"));
    EXPECT_FALSE(folder.exists("hints.json"));
    EXPECT_EQ(writer.path, folder.path());
    // The capture lasts through both cases, so the next one can expect exactly one error only from
    // an empty log.
    logged.clear();
  }
}

TEST_F(HintTemplate, NoLevelsGiveAnEmptyLevelsObjectAndReplaceTheOldFile) {
  // 4096 bytes are far more than the 13 of the empty document, so any remnant of the old text
  // would break the comparison.
  folder.write("hints.json", std::string(4096, 'x'));
  place(0);
  frames(1);
  EXPECT_EQ(folder.read("hints.json"), R"({"levels":{}})");
}

}  // namespace
}  // namespace trigon::testing
