// Writing and reading the level tables as level codes, one per line.
#include "level/puzzle/level_code_pack.h"

#include "level/puzzle/level_code_reader.h"
#include "level/puzzle/level_code_writer.h"

namespace trigon::puzzle {

// Turns the level tables into text and back, with a line's position standing for its level number.
// The writer tests each code by reading it at once and comparing the result with its source, so a
// level that a code would alter is refused. The reader stops at the first bad line and returns no
// partial tables.
std::optional<std::string> writeLevelCodePack(const LevelTables& tables, std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (tables.levels.size() != tables.records.size())
    return refuse(std::to_string(tables.levels.size()) + " boards but " +
                  std::to_string(tables.records.size()) + " solution records");
  std::string out;
  int number = 0;
  for (const auto& [level, layout] : tables.levels) {
    // The map iterates in ascending order, so the count exposes a gap: after level 1, level 3
    // meets number 2 and is refused.
    if (level != ++number) return refuse("no board for level " + std::to_string(number));
    // In range because the table sizes match and the numbers have run from 1 without a gap.
    const LevelRecord& record = tables.records[size_t(level - 1)];
    if (record.levelNo != level)
      return refuse("the solution record at place " + std::to_string(level) + " is level " +
                    std::to_string(record.levelNo));
    const std::string name = "level " + std::to_string(level);
    std::string reason;
    const auto code = writeLevelCode(layout, record, &reason);
    if (!code) return refuse(name + ": " + reason);
    // A code keeps one hint place for all tiles and whole angles: anything else would change.
    LevelCodeRead back = readLevelCode(*code);
    if (!back.level) return refuse(name + ": " + back.error);
    // The number is not part of a code, so it is set before the records are compared.
    back.level->record.levelNo = level;
    if (back.level->layout != layout || back.level->record != record)
      return refuse(name + " would not read back from its code as it is");
    out += *code;
    out += '\n';
  }
  return out;
}

std::optional<LevelTables> readLevelCodePack(std::string_view text, std::string* why) {
  LevelTables tables;
  int level = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack a newline; a blank line in the middle still goes to readLevelCode and
    // is refused.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++level;
    LevelCodeRead read = readLevelCode(line);
    if (!read.level) {
      if (why) *why = "line " + std::to_string(level) + ": " + read.error;
      return std::nullopt;
    }
    read.level->record.levelNo = level;
    tables.levels.emplace(level, std::move(read.level->layout));
    tables.records.push_back(std::move(read.level->record));
  }
  return tables;
}

}  // namespace trigon::puzzle
