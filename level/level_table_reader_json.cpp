// The level tables from the JSON resources.
#include <nlohmann/json.hpp>

#include "level/kept_table_read.h"
#include "level/level_table_reader.h"
#include "platform/resources/resources.h"

namespace trigon {

// Both tables are read the same way: a static KeptTableRead per table is given the resource's
// text, the caller's skipped string and a converter, which parses the JSON resource of the same
// name and passes on what it left out.
std::optional<LevelTable> readLevelTable(const Resources& resources, std::string* skipped) {
  static KeptTableRead<LevelTable> kept;
  return kept.get(resources.text("Levels"), skipped, [&](std::string* left) {
    return convertLevels(readJsonResource(resources, "Levels"), left);
  });
}

std::optional<SolutionTable> readSolutionTable(const Resources& resources, std::string* skipped) {
  static KeptTableRead<SolutionTable> kept;
  return kept.get(resources.text("SolutionData"), skipped, [&](std::string* left) {
    return convertSolutionData(readJsonResource(resources, "SolutionData"), left);
  });
}

}  // namespace trigon
