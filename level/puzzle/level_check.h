// The rules every shipped level obeys, checked over a level file and its solution file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/puzzle/difficulty.h"
#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle {

struct LevelCheckOptions {
  int levelCount = 100;  // levels 1..levelCount are expected, and no others
  int uniqueFrom = 11;   // from this level on a level has exactly one solution
};

// What the designer's report shows of one level.
struct LevelStats {
  int levelNo = 0;
  int tiles = 0;
  int cells = 0;
  std::int64_t searchNodes = 0;
  std::int64_t largestSearch = 0;             // the most steps any one of its searches took
  std::optional<std::vector<Cell>> solution;  // reference cell per tile
  Difficulty difficulty;                      // measured once the level has a solution
};

struct LevelSetReport {
  std::vector<std::string> problems;  // one line each, naming the level or the file
  int passed = 0;
  int failed = 0;
  std::vector<LevelStats> stats;  // one per checked level, in level order
  bool ok() const { return problems.empty(); }
};

// Problems of one level; `stats` receives its measures when given.
std::vector<std::string> checkLevel(int levelNo, const Layout& layout, const LevelRecord& record,
                                    const LevelCheckOptions& options, LevelStats* stats = nullptr);

LevelSetReport checkLevelSet(const std::map<int, Layout>& levels,
                             const std::vector<LevelRecord>& records,
                             const LevelCheckOptions& options);

struct LevelFolder {
  std::map<int, Layout> levels;
  std::vector<LevelRecord> records;
};

// Reads DIR/Levels.json and DIR/SolutionData.json. When one does not read, each file that
// does not is a problem in `unreadable`, every level counts as failed, and nothing returns.
std::optional<LevelFolder> readLevelFolder(const std::string& folder,
                                           const LevelCheckOptions& options,
                                           LevelSetReport& unreadable);

// readLevelFolder, then checkLevelSet.
LevelSetReport checkLevelFolder(const std::string& folder, const LevelCheckOptions& options);

}  // namespace trigon::puzzle
