// The trigon executable: parses the command line, picks a host and runs the game.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/level_code_command.h"
#include "app/options.h"
#include "app/run_headless.h"
#include "app/tables_in_use.h"
#include "game/level_codes.h"
#include "platform/log/log.h"
#include "platform/native/log_file.h"
#include "platform/store/data_dir.h"

#ifdef TRIGON_HAS_WINDOW
#include "app/window_module.h"
#endif

// Checks the request, then opens the log, then hands the options to one runner. A level code is
// decoded and a --level number looked up first, so a bad one ends with status 2 before the data
// directory is created. The headless run or, where the build has one, the window module then
// supplies the exit status.
int main(int argc, char** argv) {
  using namespace trigon;
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "trigon: " << parsed.error << "\n\n" << app::usage();
    return 2;
  }
  app::Options options = *parsed.options;
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  log::setVerbose(options.verbose);
  if (options.printCode) return app::printLevelCode(options, std::cout, std::cerr);
  if (!options.openCode.empty()) {
    std::string why;
    options.openLevel = levelFromCode(options.openCode, &why);
    if (!options.openLevel) {
      std::cerr << "trigon: --open: " << why << "\n";
      return 2;
    }
  }
  if (options.level > 0) {
    // The game screen needs the level's board and tiles; the authoring scene only its board,
    // since recording the tiles of a new level is what it is for.
    std::string why;
    const auto level = app::levelOfTables(options.resourcesDir, options.level, &why);
    if (level && !level->record && !options.author) why = app::noSuchLevel(options.level);
    // The text itself decides: an empty why lets the run go on, and a level without a record fills
    // it unless --author is given.
    if (!why.empty()) {
      std::cerr << "trigon: --level: " << why << "\n";
      return 2;
    }
  }
  if (options.dataDir.empty()) options.dataDir = defaultDataDir();
  std::error_code ec;
  // The error_code form does not throw, so a directory that cannot be made only leaves out the log
  // file here.
  std::filesystem::create_directories(options.dataDir, ec);
  if (!ec) {
    auto file = std::make_shared<LogFile>(options.dataDir + "/trigon.log");
    // The sink's copy of the pointer keeps the file alive after this block ends.
    if (file->writable()) log::setFileSink([file](std::string_view line) { file->append(line); });
  }

  // --route needs no test here because parseOptions sets headless for it.
  if (options.headless || options.autoplayFirst > 0 || options.autoplayOne || options.hintTemplate)
    return app::runHeadless(options);
#ifdef TRIGON_HAS_WINDOW
  return app::runWindowModule(options);
#else
  std::cerr << "trigon: this build has no window; use --headless\n";
  return 2;
#endif
}
