// Level and solution files: both solution forms, exact number text, and malformed input.
#include "level/puzzle/level_files.h"

#include <gtest/gtest.h>

#include "tests/level/puzzle/fixtures.h"

namespace trigon::puzzle {
namespace {

// Serves both as the exact text the writer must produce and as input for the reader. Member order,
// the lack of spaces and the ".0" on whole floats are all part of the comparison; the adjacent
// literals join into one string without line breaks.
constexpr const char* kFirstLevelRecord =
    R"({"levelNo":1,"Tiles":[{"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,)"
    R"("coord":[[0,1,2],[1]]},{"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":180.0,)"
    R"("coord":[[0],[-1,0,1,2]]}]})";

TEST(LevelFiles, ReadsBoardsByTheirDecimalLevelNumber) {
  const auto levels = readLevels(R"({ "1": [[-2,-1,0,1],[-1,0,1,2,3]],
                                      "12": [[], [5, -3]] })");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels.at(1), fixtures::kFirstBoard);
  // The reader keeps an empty row, since dropping it would shift the rows below, and it leaves
  // columns in file order: 5 before -3, unsorted.
  EXPECT_EQ(levels.at(12), (Layout{{}, {5, -3}}));
  EXPECT_EQ(readLevels(writeLevels(levels)), levels);
}

TEST(LevelFiles, WritesSolutionRecordsInTheRecordersMemberOrderWithDecimalPoints) {
  const std::string text = writeSolutionData({fixtures::firstLevel()});
  // Searching for the record, not comparing the whole text, leaves the writer free in how it lays
  // out the enclosing array.
  EXPECT_NE(text.find(kFirstLevelRecord), std::string::npos) << text;
}

TEST(LevelFiles, ReadsThePlainAndTheWrappedSolutionFormsAlike) {
  const std::string plain = std::string("[") + kFirstLevelRecord + "]";
  const std::string wrapped =
      std::string(R"({"$content":)") + plain + R"(,"$type":"TilesPerLevel[]"})";
  const auto records = readSolutionData(plain);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], fixtures::firstLevel());
  // The plain form is compared with the fixture first, so agreement here means that the wrapped
  // form is right too, and not merely that both are wrong alike.
  EXPECT_EQ(readSolutionData(wrapped), records);
  EXPECT_EQ(readSolutionData(writeSolutionData(records)), records);
}

// Goes through boards of 2 to 5 rows and columns -8 to 8: 14 rows in all times 17 columns, or 238
// places. The floats are compared exactly, because a hint that moved by one rounding step in the
// file would no longer be the value that hintPlace computed.
TEST(LevelFiles, WritesHintPlacesThatReadBackAsTheSameFloats) {
  for (int rows = 2; rows <= 5; ++rows) {
    for (int r = 0; r < rows; ++r) {
      for (int c = -8; c <= 8; ++c) {
        const HintPlace place = hintPlace(rows, {r, c});
        // The one-cell tile is merely a carrier for the hint. Reading and writing apply no level
        // rules, so a tile the level check would refuse for its size passes through here.
        LevelRecord record{1, {fixtures::tile(1, {{0}}, 180, place)}};
        const auto back = readSolutionData(writeSolutionData({record}));
        EXPECT_EQ(back[0].tiles[0].hintX, place.x) << formatFloat(place.x);
        EXPECT_EQ(back[0].tiles[0].hintY, place.y) << formatFloat(place.y);
      }
    }
  }
  EXPECT_EQ(formatFloat(180.0f), "180.0");
  EXPECT_EQ(formatFloat(-2.0f), "-2.0");
}

// mentions is a part of the error message, so a case fixes what is named without tying down the
// full wording.
struct MalformedCase {
  const char* what;
  const char* text;
  const char* mentions;
};

TEST(LevelFiles, RejectsMalformedLevelFilesNamingTheFault) {
  // Level numbers must be in plain decimal form: "012" and " 12" are refused, not read as 12, so
  // two different keys cannot stand for one level. 1e400 is past the largest double, about
  // 1.8e308, and is already refused while parsing, before the check for integers.
  const MalformedCase cases[] = {
      {"not JSON", R"({"1": [[0,1,2]])", "not valid JSON"},
      {"top-level array", "[1, 2, 3]", "expected an object"},
      {"leading zero", R"({"012": [[0]]})", "\"012\" is not a level number"},
      {"leading space", R"({" 12": [[0]]})", "\" 12\" is not a level number"},
      {"level zero", R"({"0": [[0]]})", "not a level number"},
      {"row of text", R"({"1": [["a"]]})", "expected an integer"},
      {"fractional column", R"({"1": [[0.5]]})", "expected an integer"},
      {"board not an array", R"({"1": 7})", "expected an array of rows"},
      {"number beyond a double", R"({"1": [[1e400]]})", "not valid JSON"},
  };
  for (const MalformedCase& c : cases) {
    try {
      readLevels(c.text);
      // ADD_FAILURE does not end the test, so the remaining cases still run. An exception other
      // than FormatError is not caught here and fails the test.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

TEST(LevelFiles, RejectsMalformedSolutionFilesNamingTheFault) {
  // Records and tiles are counted from 1 in the messages. The cases give the hints as a bare 0, so
  // an integer is accepted where a float is meant, while 1.5 is not accepted as a colour.
  const MalformedCase cases[] = {
      {"not JSON", "[{", "not valid JSON"},
      {"wrapper without content", R"({"$type":"x"})", "\"$content\""},
      {"number at top", "42", "expected an array"},
      {"missing coord",
       R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":0,"HintYPos":0,)"
       R"("InitRot":0}]}])",
       "record 1 tile 1: missing member \"coord\""},
      {"missing Tiles", R"([{"levelNo":1}])", "missing member \"Tiles\""},
      {"text hint",
       R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":"a","HintYPos":0,)"
       R"("InitRot":0,"coord":[[0]]}]}])",
       "HintXPos: expected a number"},
      {"fractional colour",
       R"([{"levelNo":1,"Tiles":[{"color":1.5,"HintXPos":0,"HintYPos":0,)"
       R"("InitRot":0,"coord":[[0]]}]}])",
       "color: expected an integer"},
      {"number beyond a double", R"([{"levelNo":1e999,"Tiles":[]}])", "not valid JSON"},
  };
  for (const MalformedCase& c : cases) {
    try {
      readSolutionData(c.text);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

TEST(LevelFiles, UnwrapsTheSolutionFormWithoutCopyingItsContent) {
  // A copy of content nested this deep would run out of stack.
  constexpr int kDepth = 200000;
  std::string text;
  // Opens 200000 wrappers around one empty array; the matching braces appended below make the text
  // valid JSON, so the parser accepts it and the refusal comes from the reader.
  for (int i = 0; i < kDepth; ++i) text += R"({"$content":)";
  text += "[]";
  text.append(kDepth, '}');
  try {
    readSolutionData(text);
    ADD_FAILURE() << "a wrapper around a wrapper was accepted";
  } catch (const FormatError& error) {
    // Only one wrapper is taken off. What lies inside is again an object, not an array, which
    // gives this message without going down through the other levels.
    EXPECT_NE(std::string(error.what()).find("expected an array of level records"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace trigon::puzzle
