// Level codes: every shipped level and daily puzzle comes back from its code exactly, and a
// code that was cut, changed, made up or is simply not one is refused with one sentence.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/generator/daily_level.h"
#include "level/puzzle/coded_level_check.h"
#include "level/puzzle/hint_place.h"
#include "level/puzzle/level_code_format.h"
#include "level/puzzle/level_code_reader.h"
#include "level/puzzle/level_code_writer.h"
#include "level/puzzle/level_files.h"
#include "platform/resources/embedded.h"

namespace trigon::testing {
namespace {

using puzzle::Cell;
using puzzle::CodedLevel;
using puzzle::Layout;
using puzzle::LevelRecord;

// The columns of each row in ascending order, as the reader gives them.
Layout sortedRows(Layout layout) {
  // Row order carries no meaning in a layout, so both sides of a comparison have to agree on one;
  // a row {3, 1, 2} would otherwise differ from the {1, 2, 3} the reader returns.
  for (auto& row : layout) std::sort(row.begin(), row.end());
  return layout;
}

// Writes the level to a code, reads that code back and compares the two halves separately. The
// fatal assertions leave only this helper, so a loop that calls it goes on with its next level;
// `what` is then the one clue to which level failed.
void expectRoundTrip(const Layout& layout, const LevelRecord& record, const std::string& what) {
  std::string why;
  const auto code = puzzle::writeLevelCode(layout, record, &why);
  ASSERT_TRUE(code) << what << ": " << why;
  EXPECT_LE(code->size(), 120u) << what << " has a long code";
  const puzzle::LevelCodeRead back = puzzle::readLevelCode(*code);
  ASSERT_TRUE(back.level) << what << ": " << back.error;
  EXPECT_EQ(back.level->layout, sortedRows(layout)) << what;
  // The level number does not travel in the code: the reader leaves it 0, so it is cleared here
  // before the records are compared whole.
  LevelRecord expected = record;
  expected.levelNo = 0;
  EXPECT_EQ(back.level->record, expected) << what;
}

TEST(LevelCode, EveryShippedLevelComesBackFromItsCode) {
  const auto levels = puzzle::readLevels(embedded::resource_levels());
  const auto records = puzzle::readSolutionData(embedded::resource_solution_data());
  // The sizes are fatal checks because the loop below indexes by them. Layouts are looked up by
  // level number and records by position, so level 1 pairs with records[0] and level 100 with
  // records[99].
  ASSERT_EQ(levels.size(), 100u);
  ASSERT_EQ(records.size(), 100u);
  for (int n = 1; n <= 100; ++n)
    expectRoundTrip(levels.at(n), records[size_t(n - 1)], "level " + std::to_string(n));
}

TEST(LevelCode, DailyPuzzlesComeBackFromTheirCodes) {
  const int first = CalendarDate{2027, 1, 1}.dayNumber();
  // Steps of a week from January 1 give nine days, the last at d = 56.
  for (int d = 0; d < 60; d += 7) {
    const CalendarDate date = CalendarDate::fromDayNumber(first + d);
    const auto level = levelgen::makeDailyLevel(date);
    ASSERT_TRUE(level);
    expectRoundTrip(level->layout, level->record, date.text());
  }
}

// The teaching level's code, and changes to it.
class LevelCodeRefusals : public ::testing::Test {
 protected:
  LevelCodeRefusals() {
    // Nine cells, four below and five above. The first tile has 3 + 1 cells and the second 1 + 4,
    // so the board is filled exactly; cases below rely on that count.
    layout = {{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}};
    // The hint is the first tile's place, row 0 and column -2. Both records carry the same hint,
    // so it does not say where the second tile goes.
    const auto hint = puzzle::hintPlace(layout, {0, -2});
    record.tiles = {{1, hint.x, hint.y, 0.0f, {{0, 1, 2}, {1}}},
                    {2, hint.x, hint.y, 180.0f, {{0}, {-1, 0, 1, 2}}}};
    code = *puzzle::writeLevelCode(layout, record);
    bytes = *puzzle::levelcode::fromBase64Url(code);
  }
  // The code of `changed` bytes with a check that matches them again.
  std::string recoded(std::vector<std::uint8_t> changed) const {
    // The last four bytes are the old check, which must go before the sum is taken. `changed` must
    // therefore hold at least four bytes.
    changed.resize(changed.size() - 4);
    const std::uint32_t c = puzzle::levelcode::crc32(changed.data(), changed.size());
    // The check is stored lowest byte first: 0x11223344 is appended as 44 33 22 11.
    for (int k = 0; k < 4; ++k) changed.push_back(std::uint8_t(c >> (8 * k)));
    return puzzle::levelcode::toBase64Url(changed);
  }
  Layout layout;
  LevelRecord record;
  std::string code;
  std::vector<std::uint8_t> bytes;
};

TEST_F(LevelCodeRefusals, ReadsTheCodeAloneInAnAddressAndAmongSpaces) {
  for (const std::string& text :
       {code, "  " + code + "\n", "https://trigon.example/play#" + code}) {
    const auto read = puzzle::readLevelCode(text);
    EXPECT_TRUE(read.level) << text << ": " << read.error;
  }
}

TEST_F(LevelCodeRefusals, RefusesEveryCutAndEveryChangedCharacter) {
  // Starts with the empty text and ends one character short of the whole code, which is left out
  // because it is valid.
  for (size_t n = 0; n < code.size(); ++n) {
    const auto read = puzzle::readLevelCode(code.substr(0, n));
    EXPECT_FALSE(read.level) << "cut at " << n;
    EXPECT_EQ(read.error.rfind("the level code ", 0), 0u) << read.error;
  }
  // A mistyped character, the last one (whose spare bits it may set) included, is damage.
  for (size_t i = 0; i < code.size(); ++i) {
    // All six belong to the base64url alphabet, so a refusal cannot come from a foreign character.
    // Even a change in the version byte must be reported as damage, which means the check has to
    // be judged before the contents.
    for (char c : {'A', 'B', 'z', '0', '-', '_'}) {
      std::string changed = code;
      // Putting the same character back would leave a valid code, which the reader rightly
      // accepts.
      if (changed[i] == c) continue;
      changed[i] = c;
      const auto read = puzzle::readLevelCode(changed);
      EXPECT_FALSE(read.level) << changed;
      EXPECT_EQ(read.error.rfind("the level code is damaged", 0), 0u)
          << changed << ": " << read.error;
    }
  }
}

struct Refusal {
  const char* what;
  std::string text;
  const char* says;
};

TEST_F(LevelCodeRefusals, NamesWhatIsWrongWithACodeThatCannotBeALevel) {
  // Overwrites one byte of a fresh copy and renews the check. Without the renewal each case would
  // stop at the damage message and never reach the rule it is meant for.
  auto with = [&](size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = bytes;
    b[at] = value;
    return recoded(b);
  };
  // Byte places in the teaching level's code: 0 version, 1 rows, 2-7 the two rows, 8 tiles,
  // 9 first tile's head, 10-11 its rows, 12 second tile's head, 13-14 its rows, 15 hint.
  std::vector<std::uint8_t> longer = bytes;
  // The extra byte goes in front of the four check bytes, so that recoded() strips the old check
  // and sums over the addition.
  longer.insert(longer.end() - 4, 0);
  // Two inputs need working out. The odd length comes from whole groups of four plus one
  // character: 27 characters are cut to 24 and become 25, and a lone character holds 6 bits, too
  // few for a byte. The tiles that do not fill the board have two cells in the first tile's second
  // row instead of one, which makes 5 + 5 = 10 cells for 9.
  const std::vector<Refusal> cases = {
      {"empty", "", "is empty"},
      {"spaces only", "   ", "is empty"},
      {"not base64url", "abc$def", "characters"},
      {"a length no bytes end at", code.substr(0, code.size() / 4 * 4) + "A", "a length"},
      {"far too long", std::string(5000, 'A'), "too long"},
      {"a newer version", with(0, 2), "newer version"},
      {"six rows", with(1, 6), "6 rows"},
      {"no rows", with(1, 0), "0 rows"},
      {"a column past the screen", with(4, 0x02), "wider than the screen"},
      {"no tiles", with(8, 0), "0 tiles"},
      {"200 tiles", with(8, 200), "200 tiles"},
      {"colour 9", with(9, 0x29), "colour 9"},
      {"colour 0", with(9, 0x20), "colour 0"},
      {"a tile wider than a slot", with(10, 0xff), "wider than a tray slot"},
      {"a tile without its reference cell", with(10, 0x18), "without its reference cell"},
      {"a tile in pieces", with(11, 0x11), "in pieces"},
      {"tiles that do not fill the board", with(11, 0x04 | 0x08), "cells for a board of 9"},
      {"a hint off the board", with(15, 16), "hint place off the board"},
      {"a hint past the last row", with(15, 250), "hint place off the board"},
      {"a byte too many", recoded(longer), "more than a level"},
      {"the check changed",
       [&] {
         std::vector<std::uint8_t> b = bytes;
         // One flipped bit in the check itself, encoded directly, since recoded() would repair it.
         b.back() ^= 1;
         return puzzle::levelcode::toBase64Url(b);
       }(),
       "check does not match"},
  };
  for (const Refusal& c : cases) {
    const auto read = puzzle::readLevelCode(c.text);
    EXPECT_FALSE(read.level) << c.what;
    EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.what;
  }
}

TEST_F(LevelCodeRefusals, TheWriterRefusesWhatACodeCannotHold) {
  struct Case {
    const char* what;
    void (*change)(Layout&, LevelRecord&);
  };
  // Each change breaks one thing in an otherwise valid level. Hint x moves by 1 per column, so
  // adding 0.5 to the first tile's -2 gives -1.5, between two columns.
  const std::vector<Case> cases = {
      {"a tile turned 90 degrees", [](Layout&, LevelRecord& r) { r.tiles[0].initRot = 90; }},
      {"a board column 9", [](Layout& l, LevelRecord&) { l[0].push_back(9); }},
      {"six rows", [](Layout& l, LevelRecord&) { l.resize(6, {0}); }},
      {"a hint between cells", [](Layout&, LevelRecord& r) { r.tiles[0].hintX += 0.5f; }},
      {"a tile cell three columns out",
       [](Layout&, LevelRecord& r) {
         r.tiles[0].coord[0] = {0, 3};
       }},
  };
  for (const Case& c : cases) {
    // Fresh copies keep one case's change out of the next.
    Layout l = layout;
    LevelRecord r = record;
    c.change(l, r);
    std::string why;
    EXPECT_FALSE(puzzle::writeLevelCode(l, r, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

// Codes whose form is right but whose level is not one a player can finish: a row of six cells
// filled by two straight tiles of three, one upright and one turned.
TEST(CodedLevelCheck, RefusesALevelThatCannotBeWonOrCannotBeDecided) {
  // Upright cells are those with an even row plus column, here -2, 0 and 2. An upright tile can
  // start at -2 or 0 and a turned one at -1 or 1, so the only cover is upright on -2 to 0 and
  // turned on 1 to 3.
  const Layout row = {{-2, -1, 0, 1, 2, 3}};
  auto level = [&](float secondRot, Cell hintAt) {
    const auto hint = puzzle::hintPlace(row, hintAt);
    CodedLevel l{row, {}};
    l.record.tiles = {{1, hint.x, hint.y, 0.0f, {{0, 1, 2}}},
                      {2, hint.x, hint.y, secondRot, {{0, 1, 2}}}};
    return l;
  };
  struct Case {
    const char* what;
    CodedLevel level;
    std::int64_t budget;
    const char* says;  // empty: accepted
  };
  // Two upright tiles need four upright cells and the row has three, hence no solution. With the
  // first tile at column 0 it takes 0 to 2 and leaves -2, -1 and 3 apart. The budget of 1 is tried
  // on a winnable and an unwinnable level alike: a search that ran out must report that it could
  // not decide, never that the level cannot be won.
  const std::vector<Case> cases = {
      {"winnable, hint on the first tile's place", level(180, {0, -2}), puzzle::kSearchBudget, ""},
      {"two upright tiles for up and down cells", level(0, {0, -2}), puzzle::kSearchBudget,
       "cannot be won: its tiles cannot cover the board"},
      // The first tile fits at (0, 0), but then the cells left apart cannot take the second.
      {"a hint where no solution has the first tile", level(180, {0, 0}), puzzle::kSearchBudget,
       "hint shows the first tile where no solution has it"},
      {"winnable, but not within the search's budget", level(180, {0, -2}), 1, "too hard to check"},
      {"no solution, and not within the budget", level(0, {0, -2}), 1, "too hard to check"},
  };
  for (const Case& c : cases) {
    const std::string why = puzzle::unwinnableReason(c.level, c.budget);
    if (*c.says == 0) {
      EXPECT_EQ(why, "") << c.what;
    } else {
      EXPECT_EQ(why.rfind("the level code ", 0), 0u) << c.what << ": " << why;
      EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    }
  }
}

TEST(CodedLevelCheck, AcceptsEveryShippedLevelAndDailyPuzzle) {
  const auto levels = puzzle::readLevels(embedded::resource_levels());
  const auto records = puzzle::readSolutionData(embedded::resource_solution_data());
  std::vector<std::pair<std::string, std::string>> codes;
  for (int n = 1; n <= int(records.size()); ++n)
    codes.emplace_back("level " + std::to_string(n),
                       *puzzle::writeLevelCode(levels.at(n), records[size_t(n - 1)]));
  const int first = CalendarDate{2027, 1, 1}.dayNumber();
  // Every third day gives twenty puzzles, a denser sample than the round trip test takes.
  for (int d = 0; d < 60; d += 3) {
    const CalendarDate date = CalendarDate::fromDayNumber(first + d);
    const auto daily = levelgen::makeDailyLevel(date);
    ASSERT_TRUE(daily);
    codes.emplace_back(date.text(), *puzzle::writeLevelCode(daily->layout, daily->record));
  }
  for (const auto& [what, code] : codes) {
    // The check runs on the level as read from its code, with the default budget, so a shipped
    // level or daily puzzle that is too costly to search would fail here too.
    const auto read = puzzle::readLevelCode(code);
    ASSERT_TRUE(read.level) << what << ": " << read.error;
    EXPECT_EQ(puzzle::unwinnableReason(*read.level), "") << what;
  }
}

}  // namespace
}  // namespace trigon::testing
