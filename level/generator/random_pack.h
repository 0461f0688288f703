// Random level packs of every kind a designer may make: boards of two to five rows (with their
// start offsets), spans of negative and positive columns, rows and tile rows that list their
// columns out of order, a hole inside the board, an empty top or bottom row, tiles at
// rotation 0 and 180, one shape named from two different reference cells, and the solution file in
// its plain or its wrapped form. Each pack is one the level checker accepts; the same seed gives
// the same pack.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::levelgen {

struct RandomPack {
  std::map<int, puzzle::Layout> levels;
  std::vector<puzzle::LevelRecord> records;
  bool wrapped = false;  // the solution file in the recorder's wrapped form
  std::string levelsText() const;
  std::string solutionText() const;
};

// `levelCount` levels numbered from 1; kept below the level from which a level must have a
// single solution, so that any cut of a board will do.
RandomPack makeRandomPack(std::uint64_t seed, int levelCount = 10);

}  // namespace trigon::levelgen
