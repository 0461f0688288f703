// When two levels are the same puzzle, and when two boards have the same outline: a move by
// whole cells that keeps every cell's orientation, or a mirror image, changes neither.
#pragma once

#include <tuple>
#include <vector>

#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle {

// The board's cells, moved to row 0 and the lowest column that keeps orientations, and of
// it and its mirror image the one that sorts first.
std::vector<Cell> outlineKey(const Layout& layout);

struct PuzzleKey {
  std::vector<Cell> outline;
  std::vector<std::vector<Cell>> tiles;  // congruence keys, sorted; repeated for repeated tiles
  bool operator==(const PuzzleKey&) const = default;
  bool operator<(const PuzzleKey& o) const {
    return std::tie(outline, tiles) < std::tie(o.outline, o.tiles);
  }
};

PuzzleKey puzzleKey(const Layout& layout, const std::vector<TileRecord>& tiles);

}  // namespace trigon::puzzle
