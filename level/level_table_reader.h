// Reading the game's level tables from its resources. The game's own build reads the JSON
// resources "Levels" and "SolutionData" (built in, or a designer's --resources folder); the
// browser build reads its built-in level codes, and so carries no JSON reader for them.
#pragma once
#include <optional>
#include <string>

#include "level/level_data.h"

namespace trigon {

// Raise when the resource is missing or damaged; a table of another shape gives none, and what
// was left out is named in `skipped`.
std::optional<LevelTable> readLevelTable(const Resources& resources, std::string* skipped);
std::optional<SolutionTable> readSolutionTable(const Resources& resources, std::string* skipped);

}  // namespace trigon
