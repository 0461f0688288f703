// Level codes into the game's tables.
#include "level/coded_level_tables.h"

#include "level/puzzle/level_code_pack.h"
#include "platform/resources/resources.h"
#include "platform/scene/error.h"

namespace trigon {

// One pack parsed from the text feeds both tables, layouts keyed by level number and solutions in
// the order of the pack's records, so a failed parse yields neither; the pack is local, which lets
// its layouts and tile coordinates be moved out.
std::optional<CodedLevelTables> levelTablesFromCodes(std::string_view text, std::string* error) {
  auto pack = puzzle::readLevelCodePack(text, error);
  if (!pack) return std::nullopt;
  CodedLevelTables tables;
  // Keys are the number in plain decimal text, so level 12 is found under "12", not "012".
  for (auto& [number, layout] : pack->levels)
    tables.levels.emplace(std::to_string(number), std::move(layout));
  for (puzzle::LevelRecord& r : pack->records) {
    TilesPerLevel level;
    level.levelNo = r.levelNo;
    for (puzzle::TileRecord& t : r.tiles)
      level.Tiles.push_back({t.color, t.hintX, t.hintY, t.initRot, std::move(t.coord)});
    tables.solutions.push_back(std::move(level));
  }
  return tables;
}

std::optional<CodedLevelTables> readCodedLevelTables(const Resources& resources) {
  const auto text = resources.text(kLevelCodesResource);
  // Absence must return before parsing, since a none from the parser below is thrown as damage.
  if (!text) return std::nullopt;
  std::string why;
  auto tables = levelTablesFromCodes(*text, &why);
  if (!tables)
    throw Error(std::string("the built-in \"") + kLevelCodesResource + "\" are damaged: " + why);
  return tables;
}

}  // namespace trigon
