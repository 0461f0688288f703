// levelpack: writes the level tables of a folder as level codes, one per line, for the browser
// build to carry; refuses (status 1) tables that would not read back exactly.
#include <fstream>
#include <iostream>
#include <string>

#include "level/puzzle/level_code_pack.h"
#include "level/puzzle/level_files.h"

int main(int argc, char** argv) {
  using namespace trigon::puzzle;
  if (argc != 3) {
    std::cerr << "usage: levelpack DIR OUT\n"
                 "Writes DIR/Levels.json and DIR/SolutionData.json to OUT as level codes.\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::string why;
  std::optional<std::string> pack;
  try {
    LevelTables tables{readLevels(readTextFile(dir + "/Levels.json")),
                       readSolutionData(readTextFile(dir + "/SolutionData.json"))};
    pack = writeLevelCodePack(tables, &why);
  } catch (const FormatError& e) {
    why = e.what();
  }
  if (!pack) {
    std::cerr << "levelpack: " << why << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << *pack;
  if (!out.flush()) {
    std::cerr << "levelpack: " << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
