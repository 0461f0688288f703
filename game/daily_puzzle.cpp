// Making the day's puzzle with the level generator, and counting the days it was solved.
#include "game/daily_puzzle.h"

#include "level/generator/daily_level.h"
#include "level/puzzle/board.h"
#include "level/puzzle/solver.h"
#include "platform/store/preference_store.h"

namespace trigon {

std::optional<ExtraLevel> dailyPuzzle(const CalendarDate& date) {
  if (!date.valid()) return std::nullopt;
  const auto made = levelgen::makeDailyLevel(date);
  if (!made) return std::nullopt;
  // Shown only once the solver has found exactly one way to fill the board.
  std::vector<puzzle::TileShape> shapes;
  for (const puzzle::TileRecord& t : made->record.tiles) shapes.push_back(t.shape());
  if (puzzle::countSolutions(puzzle::Board(made->layout), shapes, 2).count != 1)
    return std::nullopt;
  ExtraLevel level;
  level.kind = ExtraLevel::Kind::Daily;
  level.date = date;
  level.layout = made->layout;
  level.caption = "Daily puzzle";
  level.name = "daily " + date.text();
  for (const puzzle::TileRecord& t : made->record.tiles)
    level.record.Tiles.push_back({t.color, t.hintX, t.hintY, t.initRot, t.coord});
  return level;
}

void markDailySolved(PreferenceStore& prefs, const CalendarDate& date, const CalendarDate& today) {
  if (!(date == today)) return;
  const auto last = CalendarDate::fromKey(prefs.getInt("DailySolved"));
  if (last && *last == today) return;
  const int streak = prefs.getInt("DailyStreak");
  const bool continues = last && last->dayNumber() + 1 == today.dayNumber() && streak > 0;
  prefs.setInt("DailyStreak", continues ? streak + 1 : 1);
  prefs.setInt("DailySolved", today.key());
}

bool dailySolvedOn(const PreferenceStore& prefs, const CalendarDate& day) {
  return prefs.getInt("DailySolved") == day.key();
}

int dailyStreak(const PreferenceStore& prefs, const CalendarDate& today) {
  const auto last = CalendarDate::fromKey(prefs.getInt("DailySolved"));
  if (!last) return 0;
  const int gap = today.dayNumber() - last->dayNumber();
  if (gap < 0 || gap > 1) return 0;
  return std::max(0, prefs.getInt("DailyStreak"));
}

}  // namespace trigon
