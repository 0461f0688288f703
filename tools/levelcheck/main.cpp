// levelcheck: validates a level file and its solution file, optionally drawing a report sheet.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "level/puzzle/difficulty_curve.h"
#include "level/puzzle/level_check.h"
#include "level/puzzle/solver.h"
#include "tools/levelcheck/report_sheet.h"

namespace {

// Reads the arguments, loads and checks the level folder, prints the findings, and writes the
// report sheet if one was asked for. One report object carries the results throughout: reading
// fills it with problems on failure, and checking replaces it on success. The exit code is 0 when
// the report is ok, 1 for failed levels or an unwritten sheet, and 2 for bad arguments.
std::string difficultyText(const trigon::puzzle::Difficulty& d) {
  if (!d.known) return "W, W+ and G not measured (the search ran too long)";
  char text[96];
  std::snprintf(text, sizeof text, "W %g, W+ %g, G %g", d.w, d.wPlus, d.g);
  return text;
}

// Returns the exit code so that main can print the message and leave in one statement.
int usage(const std::string& message) {
  std::cerr << "levelcheck: " << message << "\n"
            << "usage: levelcheck [--count N] [--report FILE.svg] DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace trigon;
  puzzle::LevelCheckOptions options;
  std::string reportPath;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << "usage: levelcheck [--count N] [--report FILE.svg] DIR\n"
                << "Checks DIR/Levels.json and DIR/SolutionData.json; --count sets how many "
                   "levels are expected (default 100).\n";
      return 0;
    }
    if (arg == "--count" || arg == "--report") {
      if (i + 1 >= argc) return usage(arg + " needs a value");
      // The next argument is taken whatever it looks like, so a value may begin with a dash.
      const std::string value = argv[++i];
      if (arg == "--report") {
        reportPath = value;
        continue;
      }
      char* end = nullptr;
      const long count = std::strtol(value.c_str(), &end, 10);
      // strtol stops at the first character that is no digit, so "12x" fails on *end. An empty
      // value leaves *end at the terminator and needs its own test. Overflow yields the largest or
      // smallest long, which the range refuses, and the range also makes the cast to int lossless.
      if (value.empty() || *end != '\0' || count < 1 || count > 100000) {
        return usage("bad level count: " + value);
      }
      options.levelCount = static_cast<int>(count);
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else if (!folder.empty()) {
      return usage("only one folder may be given");
    } else {
      folder = arg;
    }
  }
  // An empty argument also ends up here, since it leaves folder empty.
  if (folder.empty()) return usage("no folder given");

  puzzle::LevelSetReport report;
  const auto read = puzzle::readLevelFolder(folder, options, report);
  if (read) report = puzzle::checkLevelSet(read->levels, read->records, options);
  for (const std::string& problem : report.problems) std::cout << problem << "\n";
  // Each level's difficulty as a person meets it, beside the solver's effort.
  std::vector<puzzle::Difficulty> figures;
  for (const puzzle::LevelStats& level : report.stats) {
    if (!level.solution) continue;
    figures.push_back(level.difficulty);
    std::cout << "level " << level.levelNo << ": " << level.tiles << " tiles, " << level.cells
              << " cells, " << difficultyText(level.difficulty) << ", solver " << level.searchNodes
              << " steps\n";
  }
  // The curve is printed only when every level has a solution. With 99 of 100 solved it would
  // describe a set with a gap.
  if (!figures.empty() && figures.size() == report.stats.size())
    std::cout << puzzle::curveLine(puzzle::summariseCurve(figures)) << "\n";
  // How close the hardest level comes to the point where the search gives up.
  const puzzle::LevelStats* hardest = nullptr;
  for (const puzzle::LevelStats& level : report.stats)
    if (!hardest || level.largestSearch > hardest->largestSearch) hardest = &level;
  if (hardest && hardest->largestSearch > 0) {
    char share[32];
    std::snprintf(share, sizeof share, "%.3f",
                  100.0 * double(hardest->largestSearch) / double(puzzle::kSearchBudget));
    std::cout << "search: at most " << hardest->largestSearch << " steps (level "
              << hardest->levelNo << "), " << share << "% of the " << puzzle::kSearchBudget
              << " a search may take\n";
  }
  std::cout << "levels: " << report.passed << " passed, " << report.failed << " failed\n";

  if (!reportPath.empty()) {
    if (!read) {
      // front() needs at least one entry, so a failed read must have recorded a problem.
      std::cerr << "levelcheck: no report: " << report.problems.front() << "\n";
      return 1;
    }
    std::ofstream out(reportPath, std::ios::binary | std::ios::trunc);
    out << levelcheck::reportSheet(read->levels, read->records, report);
    // Flushing first brings out errors still hidden by buffering. A file that could not be opened
    // fails here too.
    if (!out.flush()) {
      std::cerr << "levelcheck: no report: " << reportPath << ": cannot be written\n";
      return 1;
    }
  }
  return report.ok() ? 0 : 1;
}
