// Compacting the outbox: only play-time lines that a later one of their run supersedes go.
#include "analytics/outbox_compaction.h"

#include <gtest/gtest.h>

#include <string>

namespace trigon {
namespace {

// Builds one complete outbox line with its newline. Only the run and the seconds vary, so lines of
// one run differ in nothing but their play time.
std::string playTime(const char* run, int seconds) {
  return std::string(R"({"event":"UsageDuration","params":{"2:05 PM":")") +
         std::to_string(seconds) + R"("},"sent":"2026-12-24T10:00:00Z","run":")" + run + "\"}\n";
}

// Run "a" writes 0, 60 and 120 and run "b" writes 0 and 60, interleaved. The survivors, b's 60 and
// a's 120, keep their own places in the text.
TEST(CompactOutbox, KeepsTheLastPlayTimeOfEachRunAndEveryOtherLineInOrder) {
  const std::string hint =
      R"({"event":"HintUsage_OnLevel_5","params":{"Level_5":"True"},"sent":"x","run":"a"})"
      "\n";
  const std::string first = R"({"event":"First_time_Gameplay","params":{},"sent":"x"})"
                            "\n";
  const std::string older = R"({"event":"UsageDuration","params":{"9:00":"60"},"sent":"x"})"
                            "\n";  // from before runs were named: kept
  const std::string garbled = "{\"event\":\"UsageDura\n";
  // Names run "b" after b's last whole line, yet must not supersede it, as the object is never
  // closed.
  const std::string cut = R"({"event":"UsageDuration","params":{},"run":"b")";  // no newline
  const std::string text = older + first + playTime("a", 0) + playTime("b", 0) + hint +
                           playTime("a", 60) + garbled + playTime("b", 60) + playTime("a", 120) +
                           cut;
  EXPECT_EQ(compactOutbox(text),
            older + first + hint + garbled + playTime("b", 60) + playTime("a", 120) + cut);
}

// Covers empty text, a single line, one line for each of two runs, and blank lines, which must
// survive too.
TEST(CompactOutbox, LeavesAnOutboxWithNothingSupersededAsItIs) {
  for (const std::string& text :
       {std::string(), playTime("a", 0), playTime("a", 0) + playTime("b", 0), std::string("\n\n")})
    EXPECT_EQ(compactOutbox(text), text);
}

}  // namespace
}  // namespace trigon
