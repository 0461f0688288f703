// The game's level tables: the board layouts ("Levels") and the solution records
// ("SolutionData"), with their lenient conversion from JSON.
#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace trigon {

class Resources;

// Rows of lattice columns, bottom row first.
using LevelLayout = std::vector<std::vector<int>>;
// Keyed by the level number in decimal ("1", "2", ...), matched as exact text.
using LevelTable = std::map<std::string, LevelLayout>;

struct TilesInLevel {
  int color = 0;
  float HintXPos = 0;
  float HintYPos = 0;
  float InitRot = 0;
  std::vector<std::vector<int>> coord;
};

struct TilesPerLevel {
  int levelNo = 0;
  std::vector<TilesInLevel> Tiles;
};

using SolutionTable = std::vector<TilesPerLevel>;

// A JSON object becomes a table; members whose value is not rows of integers are left out
// (and named in `skipped`). Any other JSON value gives no table.
std::optional<LevelTable> convertLevels(const nlohmann::json& value, std::string* skipped);
// The plain array of level records, or the wrapped form {"$content": [...], "$type": ...}.
// Members that are missing or of another kind keep their defaults, tiles that are not objects
// are left out, and so are records that are not objects (as empty ones, keeping their place);
// each is named in `skipped`.
std::optional<SolutionTable> convertSolutionData(const nlohmann::json& value, std::string* skipped);
// The whole text resource `name` parsed as JSON; raises when it is missing or not JSON.
nlohmann::json readJsonResource(const Resources& resources, const std::string& name);

// The wrapped form, compact, as the recorder writes it.
std::string writeSolutionDataWrapped(const SolutionTable& table);

}  // namespace trigon
