// Making the day's puzzle with the level generator, and counting the days it was solved.
#include "game/daily_puzzle.h"

#include <cstdint>

#include "level/generator/daily_level.h"
#include "level/puzzle/board.h"
#include "level/puzzle/solver.h"
#include "platform/math/saturating_add.h"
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

namespace {

struct SolvedRun {
  CalendarDate last;
  int days = 0;
};

// The stored run; none when nothing (or nothing readable) is stored.
std::optional<SolvedRun> solvedRun(const PreferenceStore& prefs) {
  const auto last = CalendarDate::fromKey(prefs.getInt("DailySolved"));
  const int days = prefs.getInt("DailyStreak");
  if (!last || days <= 0) return std::nullopt;
  return SolvedRun{*last, days};
}

// The days solved before the last one, as bits: bit k is the day k days before "DailySolved".
// Stores from before this key have none; then the run stands for them.
uint32_t solvedDays(const PreferenceStore& prefs, const std::optional<SolvedRun>& run) {
  const uint32_t stored = uint32_t(prefs.getInt("DailyDays"));
  if (stored != 0 || !run) return stored;
  return run->days >= 32 ? ~0u : (1u << run->days) - 1;
}

}  // namespace

void addDailySolved(PreferenceBatch& batch, const PreferenceStore& prefs,
                    const CalendarDate& date) {
  const std::optional<SolvedRun> run = solvedRun(prefs);
  const int gap = run ? date.dayNumber() - run->last.dayNumber() : 2;
  const uint32_t days = run ? solvedDays(prefs, run) : 0;
  if (gap > 0) {
    batch.push_back(setChange("DailyStreak", gap == 1 ? saturatingAdd(run->days, 1) : 1));
    batch.push_back(setChange("DailySolved", date.key()));
    batch.push_back(setChange("DailyDays", int((gap >= 32 ? 0u : days << gap) | 1u)));
    return;
  }
  // An earlier day than the last one solved: kept in the record of days when it is recent.
  const bool recorded = gap > -32 && (days >> -gap & 1u);
  if (gap == 0 || recorded) return;  // counted already
  if (gap > -32) batch.push_back(setChange("DailyDays", int(days | 1u << -gap)));
  // The day just before the run: solved after a later day's puzzle (a traveller going west).
  if (-gap == run->days) batch.push_back(setChange("DailyStreak", saturatingAdd(run->days, 1)));
}

void markDailySolved(PreferenceStore& prefs, const CalendarDate& date,
                     const CalendarDate& openedOn) {
  if (!(date == openedOn)) return;
  PreferenceBatch batch;
  addDailySolved(batch, prefs, date);
  if (!batch.empty()) prefs.apply(batch);
}

bool dailySolvedOn(const PreferenceStore& prefs, const CalendarDate& day) {
  const std::optional<SolvedRun> run = solvedRun(prefs);
  if (!run) return false;
  const int back = run->last.dayNumber() - day.dayNumber();
  return back >= 0 && back < run->days;
}

bool dailySolvedRecently(const PreferenceStore& prefs, const CalendarDate& day) {
  if (dailySolvedOn(prefs, day)) return true;
  const std::optional<SolvedRun> run = solvedRun(prefs);
  if (!run) return false;
  const int back = run->last.dayNumber() - day.dayNumber();
  return back >= 0 && back < 32 && (solvedDays(prefs, run) >> back & 1u);
}

int dailyStreak(const PreferenceStore& prefs, const CalendarDate& today) {
  const std::optional<SolvedRun> run = solvedRun(prefs);
  if (!run || today.dayNumber() - run->last.dayNumber() > 1) return 0;
  return run->days;
}

}  // namespace trigon
