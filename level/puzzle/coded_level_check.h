// Whether a level read from a code can be won: a well-formed code may still hold tiles that
// never cover its board, and a player must not be handed a level with no way to finish it.
#pragma once

#include <cstdint>
#include <string>

#include "level/puzzle/level_code_reader.h"
#include "level/puzzle/solver.h"

namespace trigon::puzzle {

// Empty when the level has a solution with its first tile at the hint place; otherwise the
// sentence that says why it is refused, in the reader's words ("the level code ..."). A search
// that runs out of `budget` refuses too: a level nobody can be sure of is not shown.
std::string unwinnableReason(const CodedLevel& level, std::int64_t budget = kSearchBudget);

}  // namespace trigon::puzzle
