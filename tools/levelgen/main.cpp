// levelgen: writes the game's hundred levels, the same files for the same seed.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "level/generator/level_maker.h"
#include "level/generator/level_plan.h"
#include "level/generator/random_pack.h"
#include "level/puzzle/level_files.h"
#include "tools/levelgen/worker_pool.h"

namespace {

// Reads the options, then either writes a random pack or makes the planned levels one after
// another. Each finished level feeds the list of things the next ones should avoid, and all of
// them draw on one random source, so the order of the loop is part of the result. Both modes
// collect everything in memory and write the two files at the end, so a level that cannot be made
// leaves existing files as they were. The status is 0 on success, 1 when making or writing fails
// and 2 for bad options.
constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kLevelCount = 100;
constexpr int kOutlineMemory = 10;  // levels before an outline may come back

int usage(const std::string& message) {
  std::cerr << "levelgen: " << message << "\n"
            << "usage: levelgen [--seed N] [--out DIR] [--random-pack N] [--verbose]\n";
  return 2;
}

// Binary mode keeps line ends the same on every platform. The flush comes before the check because
// a full disk may show only when buffered text is written out; a file that could not be opened
// also gives false.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace trigon;
  std::uint64_t seed = kDefaultSeed;
  std::filesystem::path out = "data";
  int randomPack = 0;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << "usage: levelgen [--seed N] [--out DIR] [--random-pack N] [--verbose]\n"
                << "Writes DIR/Levels.json and DIR/SolutionData.json (default DIR: data).\n"
                << "--random-pack N: instead, a random pack of N levels of every kind the\n"
                << "game takes (levelcheck --count N accepts it), from the seed.\n"
                << "--verbose: a line per level (outline, tiles, W+ against its aim, G).\n";
      return 0;
    }
    // Handled before the check for a following value, because this option takes none and may come
    // last.
    if (arg == "--verbose") {
      verbose = true;
      continue;
    }
    if (i + 1 >= argc) return usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--seed") {
      char* end = nullptr;
      seed = std::strtoull(value.c_str(), &end, 10);
      // An empty text also stops at its end, so it needs its own test. The minus sign is refused
      // because strtoull would accept it and wrap the number round to a huge one.
      if (value.empty() || *end != '\0' || value[0] == '-') return usage("bad seed: " + value);
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--random-pack") {
      randomPack = std::atoi(value.c_str());
      // Text that is not a number reads as 0 and is refused by the same range check.
      if (randomPack < 1 || randomPack > 10) return usage("--random-pack takes 1 to 10 levels");
    } else {
      return usage("unknown option " + arg);
    }
  }

  if (randomPack > 0) {
    const levelgen::RandomPack pack = levelgen::makeRandomPack(seed, randomPack);
    std::error_code error;
    // The error is not looked at here: if the folder is missing after this, writeFile fails and
    // reports it.
    std::filesystem::create_directories(out, error);
    if (!writeFile(out / "Levels.json", pack.levelsText()) ||
        !writeFile(out / "SolutionData.json", pack.solutionText())) {
      std::cerr << "levelgen: cannot write into " << out << "\n";
      return 1;
    }
    std::cout << "levelgen: wrote a random pack of " << pack.levels.size() << " levels ("
              << (pack.wrapped ? "wrapped" : "plain") << ") to " << out.string() << "\n";
    return 0;
  }

  // The calling thread works too, so one fewer worker is started: 8 hardware threads give 7
  // workers. The count may be reported as 0, and raising it to 1 first keeps the unsigned
  // subtraction from wrapping.
  levelgen::WorkerPool pool(std::max(1u, std::thread::hardware_concurrency()) - 1);
  const levelgen::ParallelFor parallel = [&pool](int count, const std::function<void(int)>& body) {
    pool.run(count, body);
  };
  levelgen::Random random(seed);
  std::map<int, puzzle::Layout> levels;
  std::vector<puzzle::LevelRecord> records;
  levelgen::Avoid avoid;
  for (int levelNo = 1; levelNo <= kLevelCount; ++levelNo) {
    const levelgen::LevelPlan plan = levelgen::planFor(levelNo);
    const auto started = std::chrono::steady_clock::now();
    // The first level is fixed and takes nothing from the random source, yet it is entered in the
    // avoid lists like the others.
    auto level = levelNo == 1 ? std::optional(levelgen::firstLevel())
                              : levelgen::makeLevel(plan, avoid, random, parallel);
    if (!level) {
      std::cerr << "levelgen: no level " << levelNo << " fits its plan with this seed\n";
      return 1;
    }
    if (verbose)
      std::cout << "level " << levelNo << ": " << level->outline << ", "
                << level->record.tiles.size() << " tiles, W+ " << level->wPlus << " (aim "
                << plan.wPlus << "), G " << level->guesses << ", "
                << std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - started)
                       .count()
                << " ms\n";
    levels[levelNo] = level->layout;
    records.push_back(level->record);
    avoid.outlines.push_back(level->outline);
    avoid.boards.push_back(puzzle::outlineKey(level->layout));
    avoid.puzzles.insert(puzzle::puzzleKey(level->layout, level->record.tiles));
    // Outlines and boards are trimmed together so that they describe the same levels. After level
    // 11 the entry of level 1 goes, so level 12 is made against levels 2 to 11. The puzzle keys
    // are kept for the whole run.
    if (static_cast<int>(avoid.outlines.size()) > kOutlineMemory) {
      avoid.outlines.erase(avoid.outlines.begin());
      avoid.boards.erase(avoid.boards.begin());
    }
  }

  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (!writeFile(out / "Levels.json", puzzle::writeLevels(levels)) ||
      !writeFile(out / "SolutionData.json", puzzle::writeSolutionData(records))) {
    std::cerr << "levelgen: cannot write into " << out << "\n";
    return 1;
  }
  std::cout << "levelgen: wrote " << kLevelCount << " levels to " << out.string() << "\n";
  return 0;
}
