// Reads the same tables the game would (built in, or --resources) and writes one code.
#include "app/level_code_command.h"

#include <nlohmann/json.hpp>

#include "game/daily_puzzle.h"
#include "game/level_codes.h"
#include "level/level_data.h"
#include "platform/native/native_services.h"
#include "platform/resources/embedded.h"
#include "platform/resources/resources.h"

namespace trigon::app {

int printLevelCode(const Options& options, std::ostream& out, std::ostream& err) {
  auto refuse = [&](const std::string& why) {
    err << "trigon: --level-code: " << why << "\n";
    return 2;
  };
  std::string why;
  std::optional<std::string> code;
  if (options.daily) {
    CalendarDate date;
    if (auto given = CalendarDate::parse(options.dailyDate)) {
      date = *given;
    } else {
      NativeServices native("");
      date = native.services(nullptr, {}).localDate();
    }
    const auto daily = dailyPuzzle(date);
    if (!daily) return refuse("the daily puzzle of " + date.text() + " could not be made");
    code = codeOfLevel(daily->layout, daily->record, &why);
  } else {
    Resources resources;
    resources.addEmbedded("Levels", embedded::resource_levels());
    resources.addEmbedded("SolutionData", embedded::resource_solution_data());
    if (!options.resourcesDir.empty()) resources.setOverrideDir(options.resourcesDir);
    try {
      const auto levels = convertLevels(readJsonResource(resources, "Levels"), nullptr);
      const auto records =
          convertSolutionData(readJsonResource(resources, "SolutionData"), nullptr);
      const int n = options.codeLevel;
      const auto layout = levels ? levels->find(std::to_string(n)) : LevelTable::const_iterator{};
      if (!levels || !records || layout == levels->end() || size_t(n) > records->size())
        return refuse("there is no level " + std::to_string(n) + " in the tables in use");
      code = codeOfLevel(layout->second, (*records)[size_t(n - 1)], &why);
    } catch (const std::exception& e) {
      return refuse(e.what());
    }
  }
  if (!code) return refuse("this level cannot be written as a code: " + why);
  out << *code << "\n";
  return 0;
}

}  // namespace trigon::app
