// Writing a level as its level code (see level_code_format.h); readLevelCode reads it back.
#pragma once

#include <optional>
#include <string>

#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle {

// None, with the reason in `why`, for a level a code cannot hold: one the reader would refuse,
// a tile turned other than 0 or 180 degrees, or a hint place that names no board cell.
std::optional<std::string> writeLevelCode(const Layout& layout, const LevelRecord& record,
                                          std::string* why = nullptr);

}  // namespace trigon::puzzle
