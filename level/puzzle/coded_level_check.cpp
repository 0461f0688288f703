// The budgeted exact-cover search over a level read from a code.
#include "level/puzzle/coded_level_check.h"

#include "level/puzzle/hint_place.h"

namespace trigon::puzzle {

std::string unwinnableReason(const CodedLevel& level, std::int64_t budget) {
  const Board board(level.layout);
  std::vector<TileShape> shapes;
  for (const TileRecord& tile : level.record.tiles) shapes.push_back(tile.shape());
  const std::string undecided =
      "the level code holds a level too hard to check: the search for a way to cover its board "
      "gave up after " +
      std::to_string(budget) + " steps";
  const std::string cannotCover =
      "the level code holds a level that cannot be won: its tiles cannot cover the board";
  if (shapes.empty()) return cannotCover;
  const TileRecord& first = level.record.tiles.front();
  if (const auto hintAt = hintCell(level.layout, {first.hintX, first.hintY})) {
    const SolveResult pinned = solve(board, shapes, *hintAt, budget);
    if (pinned.references) return "";
    if (pinned.exhausted) return undecided;
  }
  // None from the hint place: either no solution at all, or a hint that would mislead.
  const SolveResult any = solve(board, shapes, std::nullopt, budget);
  if (any.exhausted) return undecided;
  if (!any.references) return cannotCover;
  return "the level code holds a level whose hint shows the first tile where no solution has it";
}

}  // namespace trigon::puzzle
