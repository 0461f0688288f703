// Reading a gestures file: what it may hold is bounded as it is read, a refused line is shown
// escaped and cut, and the screen its header names is one the game opens.
#include "platform/input/pointer_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace trigon {
namespace {

// Parses from memory under the game's own size limit unless a test passes a smaller one.
std::optional<PointerScript> parse(const std::string& text, std::string& error,
                                   size_t largest = kLargestScriptBytes) {
  std::istringstream in(text);
  return parsePointerScript(in, error, largest);
}

TEST(PointerScriptFile, ARefusedLineIsShownEscapedAndCut) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // The expected fragments hold escapes as printable text: the single byte 0x1b must come out as
  // the four characters \x1b. The long lines are expected to show just their beginning.
  const std::vector<Case> cases = {
      {"terminal escapes", "press 10 10 0.5\n\x1b]0;owned\x07\x1b[2J 1 2\n",
       "\\x1b]0;owned\\x07\\x1b[2J"},
      {"a line of millions of words", "press 10 10 0.5\n" + std::string(3000000, 'a') + " b\n",
       "longer than any recorded line: 'aaaa"},
      {"a long bad mark", "mark " + std::string(500, 'm') + "\n", "longer than any recorded line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(parse(c.text, error));
    EXPECT_TRUE(error.starts_with("line ")) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Holds for the line of three million characters as well, so the message's length doesn't
    // follow the input's.
    EXPECT_LT(error.size(), 200u) << "printed whole";
    // Printable ASCII and nothing else, newlines included, so the message stays on one line and
    // can't steer a terminal.
    for (unsigned char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << int(ch);
  }
}

TEST(PointerScriptFile, WhatIsReadIsBoundedWhileReading) {
  std::string text;
  // Each line is 15 bytes, so the 40 lines make 600, the limit used below.
  for (int i = 0; i < 40; ++i) text += "move 10 10 0.5\n";
  std::string error;
  EXPECT_TRUE(parse(text, error, text.size())) << error;
  // The limit itself is still accepted; at 615 bytes the line that crosses it, the 41st, is the
  // one named.
  EXPECT_FALSE(parse(text + "move 10 10 0.5\n", error, text.size()));
  EXPECT_NE(error.find("line 41: the file goes on past"), std::string::npos) << error;
}

TEST(PointerScriptFile, TheHeadersScreenIsOneTheGameOpens) {
  struct Case {
    const char* header;
    bool accepted;
    int width;
  };
  // Both bounds and a width too large for an int are covered. A comment that names no screen is no
  // error: the script is accepted and its width stays 0.
  const Case cases[] = {
      {"# trigon gestures: screen 540x960", true, 540},
      {"# trigon gestures: screen 8192x8192", true, 8192},
      {"# trigon gestures: screen 16000x16000", false, 0},
      {"# trigon gestures: screen 8x8", false, 0},
      {"# trigon gestures: screen 99999999999x2", false, 0},
      {"# a note about the screen", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    std::string error;
    // The press line is valid, so a refusal can come from the header alone.
    auto script = parse(std::string(c.header) + "\npress 10 10 0.5\n", error);
    ASSERT_EQ(script.has_value(), c.accepted) << error;
    if (script) {
      EXPECT_EQ(script->screenWidth, c.width);
    } else {
      EXPECT_TRUE(error.starts_with("line 1: ")) << error;
    }
  }
}

TEST(PointerScriptFile, OnlyAPlainFileIsReadAndAPipeIsNeverWaitedOn) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("trigon-script-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(dir);
  const std::string fifo = dir + "/gestures.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(readPointerScript(fifo, error));  // no writer: a blocking open would never return
  EXPECT_NE(error.find("not a plain file"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace trigon
