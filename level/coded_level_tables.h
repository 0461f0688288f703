// The game's level tables read from level codes, one per line: the form the browser build
// carries as its built-in "LevelCodes" in place of "Levels" and "SolutionData".
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "level/level_data.h"

namespace trigon {

inline constexpr const char* kLevelCodesResource = "LevelCodes";

struct CodedLevelTables {
  LevelTable levels;
  SolutionTable solutions;
};

// None, with the reason in `error`, when a line is not a level code.
std::optional<CodedLevelTables> levelTablesFromCodes(std::string_view text, std::string* error);

// The tables read from the resource "LevelCodes" (raises when it is damaged); none without it.
std::optional<CodedLevelTables> readCodedLevelTables(const Resources& resources);

}  // namespace trigon
