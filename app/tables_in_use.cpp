// Reads the level tables as the game's resources would: the built-in ones under any override.
#include "app/tables_in_use.h"

#include <nlohmann/json.hpp>

#include "platform/resources/embedded.h"
#include "platform/resources/resources.h"

namespace trigon::app {

std::string noSuchLevel(int n) {
  return "there is no level " + std::to_string(n) + " in the tables in use";
}

std::optional<TablesLevel> levelOfTables(const std::string& resourcesDir, int n, std::string* why) {
  Resources resources;
  resources.addEmbedded("Levels", embedded::resource_levels());
  resources.addEmbedded("SolutionData", embedded::resource_solution_data());
  if (!resourcesDir.empty()) resources.setOverrideDir(resourcesDir);
  try {
    const auto levels = convertLevels(readJsonResource(resources, "Levels"), nullptr);
    const auto records = convertSolutionData(readJsonResource(resources, "SolutionData"), nullptr);
    // Boards are keyed by the level number as decimal text, so 7 looks up "7". Without a table the
    // iterator is only a placeholder: the test below checks `levels` first and so never compares
    // it.
    const auto layout = levels ? levels->find(std::to_string(n)) : LevelTable::const_iterator{};
    if (!levels || layout == levels->end()) {
      if (why) *why = noSuchLevel(n);
      return std::nullopt;
    }
    TablesLevel found{layout->second, std::nullopt};
    // Records go by position, level 1 at index 0. The `n >= 1` test matters for 0, which would
    // pass the size check and then wrap to a huge index.
    if (records && n >= 1 && size_t(n) <= records->size()) found.record = (*records)[size_t(n - 1)];
    return found;
  } catch (const std::exception& e) {
    // A failed read also returns none, so only this text tells it from a missing level.
    if (why) *why = e.what();
    return std::nullopt;
  }
}

}  // namespace trigon::app
