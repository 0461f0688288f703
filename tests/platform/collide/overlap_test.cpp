// Strict overlap and containment of cells and circles at the edges that matter on the board.
#include "platform/collide/overlap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/collide/cells.h"

namespace trigon::collide {
namespace {
using testing::cellTriangle;
using testing::latticeTransform;
using testing::placed;

// Checks overlaps and contains against tables of hand-picked pairs and points, then against a
// whole lattice of cells and a few transformed shapes. Test shapes start as cellTriangle and are
// moved into place by an Affine2. One rule runs through the cases: shapes that merely touch, or
// reach in by less than kTouchTolerance, do not overlap. Without that, neighbouring cells on a
// board would count as covering each other.
Polygon cellAt(Vec2 p, float degrees = 0) {
  return placed(cellTriangle(), Affine2::trs(p, degrees, {1, 1}));
}

struct PairCase {
  std::string name;
  // Geometry can hold a polygon or a circle, which lets one table mix all pairings.
  Geometry a, b;
  bool overlap;
};

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class OverlapOfPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(OverlapOfPairs, MatchesTheExpectedAnswerBothWaysRound) {
  const PairCase& c = GetParam();
  EXPECT_EQ(overlaps(c.a, c.b), c.overlap);
  // The answer must not depend on argument order, which matters most for mixed pairs such as a
  // cell and a circle.
  EXPECT_EQ(overlaps(c.b, c.a), c.overlap);
}

// Its corners are (-0.3, -0.25), (0.3, -0.25) and (0, 0.25); the numbers in both tables are
// measured from these.
const Polygon kCell = cellAt({0, 0});

// The circle at (0, -0.31) with radius 0.06 reaches up to exactly -0.25, the base, so it only
// touches. The one at (0.35, -0.3) lies within 0.06 of the lines through two edges, but its
// distance to the corner (0.3, -0.25) is about 0.071, so testing edge lines alone would wrongly
// report a hit. The two-point polygon crosses the cell but has no area.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlapOfPairs,
    ::testing::Values(
        PairCase{"UprightAndTurnedShareASlantedEdge", kCell, cellAt({0.3f, 0}, 180), false},
        PairCase{"TurnedAndUprightAboveShareAHorizontalEdge", cellAt({0.3f, 0}, 180),
                 cellAt({0.3f, 0.5f}), false},
        PairCase{"UprightNeighboursShareOnlyACorner", kCell, cellAt({0.6f, 0}), false},
        PairCase{"CellsTouchingTipToTip", kCell, cellAt({0, 0.5f}, 180), false},
        PairCase{"IdenticalCells", kCell, kCell, true},
        PairCase{"CellSlidOneHundredthOntoItsNeighbour", kCell, cellAt({0.29f, 0}, 180), true},
        PairCase{"CellPushedIntoItsNeighbourByLessThanTheTolerance", kCell,
                 cellAt({0.3f - 0.4f * kTouchTolerance, 0}, 180), false},
        PairCase{"FarApartCells", kCell, cellAt({5, 5}), false},
        PairCase{"SmallCircleInsideTheCell", kCell, Circle{{0, 0}, 0.06f}, true},
        PairCase{"CircleAcrossTheBase", kCell, Circle{{0, -0.25f}, 0.06f}, true},
        PairCase{"CircleCentreOutsideButReachingIn", kCell, Circle{{0, -0.28f}, 0.06f}, true},
        PairCase{"CircleJustTouchingTheBase", kCell, Circle{{0, -0.31f}, 0.06f}, false},
        PairCase{"CircleReachingInByLessThanTheTolerance", kCell,
                 Circle{{0, -0.31f + 0.5f * kTouchTolerance}, 0.06f}, false},
        PairCase{"CircleOffACornerWithinReachOfBothEdgeLines", kCell, Circle{{0.35f, -0.3f}, 0.06f},
                 false},
        PairCase{"CircleHoldingTheWholeCell", kCell, Circle{{0, 0}, 2}, true},
        PairCase{"OverlappingCircles", Circle{{0, 0}, 0.06f}, Circle{{0.1f, 0}, 0.06f}, true},
        PairCase{"CirclesTouchingOnTheRim", Circle{{0, 0}, 0.06f}, Circle{{0.12f, 0}, 0.06f},
                 false},
        PairCase{"ClockwiseCopyOfTheCell",
                 makePolygon({{-0.3f, -0.25f}, {0.f, 0.25f}, {0.3f, -0.25f}}), kCell, true},
        PairCase{"TwoPointPolygonOverlapsNothing", makePolygon({{-1, 0}, {1, 0}}), kCell, false}),
    [](const auto& info) { return info.param.name; });

TEST(OverlapOnTheLattice, NeighboursAtFloatPositionsNeverOverlapButEachCellOverlapsItself) {
  // An origin off zero makes neighbouring cells compute their shared edges with different float
  // rounding, which the tolerance has to absorb.
  const Vec2 origin{-2.7f, 3.1f};
  std::vector<Polygon> cells;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 24; ++c)
      cells.push_back(placed(cellTriangle(), latticeTransform(r, c, origin)));
  // All 144 cells are compared with all 144, in both orders. Only the comparison of a cell with
  // itself may answer true.
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = 0; j < cells.size(); ++j)
      EXPECT_EQ(overlaps(cells[i], cells[j]), i == j) << i << " and " << j;
}

TEST(OverlapUnderTransforms, ScaledRotatedAndMirroredCellsKeepTheirShape) {
  // Twice as wide, half as high, then a quarter turn: base from (0.125, -0.6) to (0.125, 0.6),
  // tip at (-0.125, 0).
  const Affine2 m = Affine2::trs({0, 0}, 90, {2, 0.5f});
  const Polygon wide = placed(cellTriangle(), m);
  EXPECT_TRUE(contains(wide, {0.1f, 0.5f}));
  // This point and the next would lie inside the cell if it were turned but not scaled, since it
  // would then span -0.25 to 0.25 along x. They are outside only because the height was halved
  // before the turn.
  EXPECT_FALSE(contains(wide, {0.2f, 0}));
  EXPECT_FALSE(contains(wide, {-0.2f, 0}));
  // Mirroring reverses the corner order from counter-clockwise to clockwise, so this also checks
  // that winding does not affect the answer. The outline itself is symmetric and stays the same.
  const Polygon mirrored = placed(cellTriangle(), Affine2::scaling({-1, 1}));
  EXPECT_TRUE(overlaps(mirrored, kCell));
  EXPECT_TRUE(contains(mirrored, {0, 0}));
  // Circles stay round and take the larger scale.
  const Geometry ring = transformed(Circle{{1, 0}, 0.1f}, Affine2::trs({0, 0}, 0, {3, 0.5f}));
  EXPECT_FLOAT_EQ(std::get<Circle>(ring).center.x, 3);
  // The scales are 3 and 0.5, and the larger one applies: 0.1 * 3 = 0.3.
  EXPECT_FLOAT_EQ(std::get<Circle>(ring).radius, 0.3f);
}

struct PointCase {
  std::string name;
  Geometry shape;
  Vec2 point;
  // Strictly inside: points on an edge, a corner or a rim expect false.
  bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.name;
}

class ContainmentOfPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(ContainmentOfPoints, MatchesTheExpectedAnswer) {
  const PointCase& c = GetParam();
  EXPECT_EQ(contains(c.shape, c.point), c.inside);
  // A point is a circle of no size: the two tests must agree.
  EXPECT_EQ(overlaps(c.shape, Geometry{Circle{c.point, 0}}), c.inside);
}

// The point (0.15, 0) is the middle of the slanted edge from (0.3, -0.25) to (0, 0.25), and
// neither cell sharing that edge may claim it. The two tolerance cases bracket the limit just
// above the base. At height 0.2 the cell is only 0.03 wide to each side, so (0.3, 0.2) is well
// outside.
INSTANTIATE_TEST_SUITE_P(
    Table, ContainmentOfPoints,
    ::testing::Values(
        PointCase{"CellCentre", kCell, {0, 0}, true},
        PointCase{"OnTheSharedSlantedEdge", kCell, {0.15f, 0}, false},
        PointCase{"SameEdgeSeenFromTheTurnedNeighbour", cellAt({0.3f, 0}, 180), {0.15f, 0}, false},
        PointCase{"OnACorner", kCell, {0.3f, -0.25f}, false},
        PointCase{"InsideByTwiceTheTolerance", kCell, {0, -0.25f + 2 * kTouchTolerance}, true},
        PointCase{"InsideByHalfTheTolerance", kCell, {0, -0.25f + 0.5f * kTouchTolerance}, false},
        PointCase{"BesideTheCell", kCell, {0.3f, 0.2f}, false},
        PointCase{"CircleCentre", Circle{{1, 1}, 0.06f}, {1, 1}, true},
        PointCase{"OnTheCircleRim", Circle{{1, 1}, 0.06f}, {1.06f, 1}, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace trigon::collide
