// Where a carried tile would land if it were let go now: the board place nearest its
// reference cell, taken only when every cell of the tile finds a free board cell of its own
// orientation there.
#pragma once
#include <optional>
#include <vector>

#include "level/puzzle/geometry.h"
#include "platform/math/flags.h"
#include "platform/math/vec.h"
#include "platform/scene/ref.h"

namespace trigon {

class SceneObject;

// The distance between the two nearest board cells of one orientation: the diagonal neighbour,
// half a cell width across and one cell height up (two across is farther).
constexpr double sameOrientationSpacing(double halfCellWidth, double cellHeight) {
  const double squared = halfCellWidth * halfCellWidth + cellHeight * cellHeight;
  double root = squared;  // Newton's square root: std::sqrt is not constexpr
  for (int i = 0; i < 40; ++i) root = 0.5 * (root + squared / root);
  const double across = 2 * halfCellWidth;
  return root < across ? root : across;
}

// How far (world units) the reference cell's centre may be from a board cell's centre for the
// tile to snap onto it: just under half the distance between two board cells of one
// orientation, cut to the hundredth below, so that a release is ever in reach of one place
// only (0.29 on the game's lattice, whose diagonal neighbours are 0.58 apart).
static_assert(geometry::kXMin == 0 && geometry::kYMin == 0,
              "a placed tile must cover its board cells exactly for the drop rule to place it");
inline constexpr float kSnapDistance =
    float(int(sameOrientationSpacing(geometry::kXOffset, geometry::kYOffset) / 2 * 100)) / 100.0f;

struct Landing {
  ObjectRef boardCell;  // the board cell the reference cell snaps onto
  Vec2 center;          // its world centre
};

// The nearest place in reach of `tile` and, cell by cell (in sibling order), whether each cell
// of the tile finds a free board cell of its orientation there: what the drop rule decides on
// (the tile snaps onto `place` when allFit()), and what the landing outline and a refused
// drop's tint show. `board` holds the board cells (its children that carry a contact shape;
// anything else there, such as a hint copy, is not a cell), `placed` the tiles on the board
// (the tile itself may be one of them: a placed tile taken again does not block its own cells).
// A candidate is a board cell of the reference cell's orientation within `snapDistance` of the
// reference cell's centre; the nearest one is checked, and only that one.
struct LandingCheck {
  std::optional<Landing> place;  // the nearest candidate, whether or not the tile fits there
  Vec2 shift{};                  // from where the tile is to that place
  Flags fits;                    // one per cell; empty when there is no candidate
  bool allFit() const;
};
LandingCheck checkLanding(const SceneObject& tile, const SceneObject& board,
                          const SceneObject& placed, float snapDistance = kSnapDistance);

// Whether a tile cell is its tile's reference cell: the one at the tile's own origin.
bool isReferenceCell(const SceneObject& cell);
// The reference cell of a tile; none when it has none.
const SceneObject* referenceCell(const SceneObject& tile);

}  // namespace trigon
