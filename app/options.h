// The command line of trigon. Scripts and checks rely on these options: keep them stable.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/extra_level.h"

namespace trigon::app {

struct Options {
  bool headless = false;
  int frames = -1;  // -1: until the window closes (headless: a short default run)
  int level = 0;    // 0: start at the boot scene
  std::string screenshot;
  std::string dataDir;
  std::string resourcesDir;
  int autoplayFirst = 0, autoplayLast = 0;
  int passes = 1;            // --passes: how many times --autoplay A-B plays its range
  bool autoplayOne = false;  // --autoplay without a range: the level --daily or --open opens
  bool daily = false;        // open the daily puzzle of dailyDate ("": today)
  std::string dailyDate;     // YYYY-MM-DD, checked
  std::string openCode;      // --open: a level code
  std::optional<ExtraLevel> openLevel;  // its level, read once in main before the game starts
  bool printCode = false;  // --level-code: print the code of level codeLevel, or of the daily
  int codeLevel = 0;
  std::string route;         // a scripted walk through the screens instead of --autoplay
  std::string gesturesFile;  // where the autoplayer writes every pointer event it makes
  std::string replayFile;    // pointer events to play back, as --gestures writes them
  bool author = false;
  bool hintTemplate = false;
  std::string hintDir, hintName;
  int hintCount = 0;
  std::string audioOut;
  std::string sound;          // play this one clip (headless), for listening or checking it
  int width = 0, height = 0;  // 0: the host's default
  bool drawingTest = false;
  bool verbose = false;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when the command line is not usable
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace trigon::app
