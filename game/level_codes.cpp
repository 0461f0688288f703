// Between the level code's records and the game's tables.
#include "game/level_codes.h"

#include "level/puzzle/coded_level_check.h"
#include "level/puzzle/level_code_reader.h"
#include "level/puzzle/level_code_writer.h"
#include "level/solution_generator.h"

namespace trigon {

// Reads the code, then tests that the level can be won, and only then builds the extra level. The
// error text is written only on failure and may be null.
std::optional<ExtraLevel> levelFromCode(std::string_view text, std::string* error) {
  puzzle::LevelCodeRead read = puzzle::readLevelCode(text);
  if (!read.level) {
    if (error) *error = read.error;
    return std::nullopt;
  }
  // An empty reason means the level can be won.
  if (std::string why = puzzle::unwinnableReason(*read.level); !why.empty()) {
    if (error) *error = std::move(why);
    return std::nullopt;
  }
  ExtraLevel level;
  level.kind = ExtraLevel::Kind::Code;
  level.layout = read.level->layout;
  level.caption = "Shared level";
  level.name = "level code";
  // Only the tiles are copied, in the code's order; the record's own level number is left as
  // constructed.
  for (const puzzle::TileRecord& t : read.level->record.tiles)
    level.record.Tiles.push_back({t.color, t.hintX, t.hintY, t.initRot, t.coord});
  return level;
}

std::optional<std::string> codeOfLevel(const LevelLayout& layout, const TilesPerLevel& record,
                                       std::string* why) {
  // The writer takes puzzle records, so the game's table is converted first; the board rows go in
  // separately.
  puzzle::LevelRecord r;
  r.levelNo = record.levelNo;
  r.tiles = puzzleTilesOf(record);
  return puzzle::writeLevelCode(layout, r, why);
}

}  // namespace trigon
