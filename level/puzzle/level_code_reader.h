// Reading a level code: text in, a level or the reason it was refused out. A pure function with
// no state, bounded work for any input, and one plain sentence for any refusal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle {

struct CodedLevel {
  Layout layout;       // rows bottom first, columns ascending
  LevelRecord record;  // levelNo 0; every tile carries the level's hint place
};

struct LevelCodeRead {
  std::optional<CodedLevel> level;
  std::string error;  // set when `level` is not: "the level code is damaged: ..."
};

// Accepts the code alone, or an address that ends in "#" and the code; spaces around it are
// ignored. Refuses codes that are cut, changed or not of this game, and levels the game cannot
// show: more than 5 rows, columns beyond -8..8, tiles that are not 3 to 8 connected cells
// within two columns of their reference cell, colours outside 1..8, tiles that do not add up
// to the board's cells, a hint place off the board.
LevelCodeRead readLevelCode(std::string_view text);

}  // namespace trigon::puzzle
