// Reads the same tables the game would (built in, or --resources) and writes one code.
#include "app/level_code_command.h"

#include "app/tables_in_use.h"
#include "game/daily_puzzle.h"
#include "game/level_codes.h"
#include "platform/native/native_services.h"

namespace trigon::app {

// Makes the code of either a dated daily puzzle or one numbered level, with both branches leaving
// the code or the reason in the same two variables so that one check at the end serves both.
int printLevelCode(const Options& options, std::ostream& out, std::ostream& err) {
  auto refuse = [&](const std::string& why) {
    err << "trigon: --level-code: " << why << "\n";
    return 2;
  };
  std::string why;
  std::optional<std::string> code;
  if (options.daily) {
    CalendarDate date;
    // parseOptions has already refused a badly written date, so today is used when --daily came
    // without one.
    if (auto given = CalendarDate::parse(options.dailyDate)) {
      date = *given;
    } else {
      NativeServices native("");
      date = native.today();
    }
    const auto daily = dailyPuzzle(date);
    if (!daily) return refuse("the daily puzzle of " + date.text() + " could not be made");
    code = codeOfLevel(daily->layout, daily->record, &why);
  } else {
    const auto level = levelOfTables(options.resourcesDir, options.codeLevel, &why);
    if (!level) return refuse(why);
    // A level can come back without its record, and the code is made from layout and record
    // together.
    if (!level->record) return refuse(noSuchLevel(options.codeLevel));
    code = codeOfLevel(level->layout, *level->record, &why);
  }
  if (!code) return refuse("this level cannot be written as a code: " + why);
  out << *code << "\n";
  return 0;
}

}  // namespace trigon::app
