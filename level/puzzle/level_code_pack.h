// The level tables as one level code per line (level N on line N): the compact form the
// browser build carries instead of the JSON text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle {

struct LevelTables {
  std::map<int, Layout> levels;      // level number → board
  std::vector<LevelRecord> records;  // level N at position N - 1
};

// None, with the reason in `why`, unless the tables are levels 1..N with a record each and
// every level reads back from its code exactly as it is here.
std::optional<std::string> writeLevelCodePack(const LevelTables& tables, std::string* why);

// None, with the reason in `why`, when a line is not a level code (an empty last line is fine).
std::optional<LevelTables> readLevelCodePack(std::string_view text, std::string* why);

}  // namespace trigon::puzzle
