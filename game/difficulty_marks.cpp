// Marks from the W+ the generator measured while making the puzzle.
#include "game/difficulty_marks.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/game_manager.h"
#include "level/generator/daily_level.h"
#include "level/levels_generator.h"
#include "level/puzzle/board.h"
#include "level/puzzle/difficulty.h"
#include "level/solution_generator.h"
#include "platform/scene/catching.h"
#include "platform/services/mutex.h"

namespace trigon {

std::string difficultyMarksText(int marks) {
  std::string text;
  for (int i = 0; i < puzzle::kMostDifficultyMarks; ++i) text += i < marks ? "\u25B2" : "\u25B3";
  return text;
}

int levelMarks(int level) {
  int marks = -1;  // also for a level the tables in use do not have
  failureOf([&] {
    GameManager& gm = *GameManager::Instance;
    const std::vector<puzzle::TileRecord> tiles = puzzleTilesOf(gm.solution->recordOf(level));
    std::vector<puzzle::TileShape> shapes;
    for (const puzzle::TileRecord& t : tiles) shapes.push_back(t.shape());
    // The shipped levels need a few dozen positions; a designer's level that needs far more
    // goes without marks rather than keeping the stage waiting.
    constexpr std::int64_t kBudget = 2000;
    const puzzle::PlayerFigure figure =
        puzzle::measurePlayer(puzzle::Board(gm.levelGen->layoutOf(level)), shapes, true, kBudget);
    if (figure.known && figure.solvable) marks = puzzle::difficultyMarks(figure.expectedTakeBacks);
  });
  return marks;
}

int dailyMarks(const CalendarDate& date) {
  // The puzzle is a function of the date alone, so one kept answer serves every engine.
  static Mutex lock;
  static std::optional<std::pair<CalendarDate, int>> kept;
  const std::lock_guard<Mutex> hold(lock);
  if (kept && kept->first == date) return kept->second;
  const auto made = date.valid() ? levelgen::makeDailyLevel(date) : std::nullopt;
  // A daily always asks for some thought, so it shows at least one mark.
  const int marks = made ? std::max(1, puzzle::difficultyMarks(made->wPlus)) : -1;
  kept = {date, marks};
  return marks;
}

}  // namespace trigon
