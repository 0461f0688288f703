// One level of the tables the game would read (built in, or --resources DIR), looked up before
// the game starts so that the command line can refuse a level those tables do not have.
#pragma once
#include <optional>
#include <string>

#include "level/level_data.h"

namespace trigon::app {

struct TablesLevel {
  LevelLayout layout;
  std::optional<TilesPerLevel> record;  // none while the level has a board but no tiles yet
};

// "there is no level N in the tables in use"
std::string noSuchLevel(int n);

// Level `n`'s board and tiles; none, with the reason in `why`, when the tables have no board
// for it or cannot be read.
std::optional<TablesLevel> levelOfTables(const std::string& resourcesDir, int n, std::string* why);

}  // namespace trigon::app
