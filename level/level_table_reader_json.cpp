// The level tables from the JSON resources.
#include <nlohmann/json.hpp>

#include "level/level_table_reader.h"

namespace trigon {

std::optional<LevelTable> readLevelTable(const Resources& resources, std::string* skipped) {
  return convertLevels(readJsonResource(resources, "Levels"), skipped);
}

std::optional<SolutionTable> readSolutionTable(const Resources& resources, std::string* skipped) {
  return convertSolutionData(readJsonResource(resources, "SolutionData"), skipped);
}

}  // namespace trigon
