// Marks from the W+ the generator measured while making the puzzle.
#include "game/difficulty_marks.h"

#include <algorithm>

#include "level/generator/daily_level.h"
#include "level/puzzle/difficulty.h"

namespace trigon {

std::string difficultyMarksText(int marks) {
  std::string text;
  for (int i = 0; i < puzzle::kMostDifficultyMarks; ++i) text += i < marks ? "\u25B2" : "\u25B3";
  return text;
}

int dailyMarks(const CalendarDate& date) {
  const auto made = date.valid() ? levelgen::makeDailyLevel(date) : std::nullopt;
  // A daily always asks for some thought, so it shows at least one mark.
  return made ? std::max(1, puzzle::difficultyMarks(made->wPlus)) : -1;
}

}  // namespace trigon
