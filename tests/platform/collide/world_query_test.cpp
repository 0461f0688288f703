// Point and circle queries of a collision world, and its broad phase checked against testing
// every pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/collide/world.h"
#include "tests/platform/collide/cells.h"

namespace trigon::collide {
namespace {
using testing::cellTriangle;
using testing::latticeTransform;

// Exercises World through its point and circle queries and through step(), which reports touching
// pairs to a ContactListener. PairSet is that listener and gathers the pairs into a set for
// comparison. The fixture lays out a small board with known numbers, while the random test
// rebuilds the expected answers by brute force from worldGeometry. Shapes in the same group are
// never expected as a pair, and results are expected in the order the shapes were created.
struct PairSet : ContactListener {
  std::set<std::pair<uint64_t, uint64_t>> touched;
  int stops = 0;
  void touching(uint64_t a, uint64_t b) override {
    // Inserting a pair that is already present fails the test, so the set must be emptied before
    // each further step.
    EXPECT_TRUE(touched.emplace(a, b).second) << "pair reported twice";
  }
  void stopped(uint64_t, uint64_t) override { ++stops; }
};

// A 4 × 8 board whose users are 100 + row * 8 + column, and one tile cell with its circle.
class BoardQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 8; ++c) {
        // The first number is what queries and contacts report, the second is the group. Each
        // board cell has a group of its own, whereas the tile's cell and circle below share group
        // 1.
        ShapeId id =
            world.create(cellTriangle(), uint64_t(100 + r * 8 + c), uint64_t(100 + r * 8 + c));
        world.setTransform(id, latticeTransform(r, c));
        board.push_back(id);
      }
    tileCell = world.create(cellTriangle(), 1, 1);
    tileCircle = world.create(Circle{{0, 0}, 0.06f}, 2, 1);
    // Placed exactly on board cell (1, 3).
    world.setTransform(tileCell, latticeTransform(1, 3));
    world.setTransform(tileCircle, latticeTransform(1, 3));
  }
  std::vector<uint64_t> point(Vec2 p) {
    world.queryPoint(p, hits);
    return hits;
  }
  std::vector<uint64_t> circle(Vec2 p, float r) {
    world.queryCircle(Circle{p, r}, hits);
    return hits;
  }

  World world;
  std::vector<ShapeId> board;
  ShapeId tileCell, tileCircle;
  std::vector<uint64_t> hits{999};  // queries replace what was there
};

TEST_F(BoardQueries, APointFindsTheCellsStrictlyAroundItInSlotOrder) {
  const Vec2 centre = latticeTransform(1, 3).apply({0, 0});
  // Cell (1, 3) is 100 + 8 + 3 = 111. It comes before 1 and 2 because it was created earlier, so
  // the order is not by number.
  EXPECT_EQ(point(centre), (std::vector<uint64_t>{111, 1, 2}));
  EXPECT_EQ(point(latticeTransform(0, 0).apply({0, 0})), (std::vector<uint64_t>{100}));
  // The edge between cells (0, 0) and (0, 1) belongs to neither.
  EXPECT_EQ(point({0.15f, 0}), std::vector<uint64_t>{});
  EXPECT_EQ(point({-5, 0}), std::vector<uint64_t>{});
}

TEST_F(BoardQueries, ACircleAtACellCentreFindsThePlacedTileCell) {
  const Vec2 centre = latticeTransform(1, 3).apply({0, 0});
  // The slanted edges are about 0.13 from this centre, so a radius of 0.05 stays within the cell
  // and picks up no neighbours.
  EXPECT_EQ(circle(centre, 0.05f), (std::vector<uint64_t>{111, 1, 2}));
  const Vec2 empty = latticeTransform(2, 5).apply({0, 0});
  EXPECT_EQ(circle(empty, 0.05f), (std::vector<uint64_t>{121}));
}

TEST_F(BoardQueries, DisabledShapesAreFoundByNoQuery) {
  PairSet l;
  world.setEnabled(tileCell, false, l);
  world.setEnabled(tileCircle, false, l);
  const Vec2 centre = latticeTransform(1, 3).apply({0, 0});
  // The board cell underneath must still be found, which shows that only the two tile shapes were
  // switched off.
  EXPECT_EQ(point(centre), (std::vector<uint64_t>{111}));
  EXPECT_EQ(circle(centre, 0.05f), (std::vector<uint64_t>{111}));
}

TEST_F(BoardQueries, AHugeCircleFindsEveryEnabledShape) {
  // 32 board cells plus the tile's cell and circle make 34.
  EXPECT_EQ(circle({0, 0}, 1000).size(), board.size() + 2);
}

TEST_F(BoardQueries, APlacedTileCellTouchesOnlyTheBoardCellBeneathIt) {
  PairSet l;
  world.step(l);
  // The tile's cell and circle overlap each other but share a group, so no (1, 2) pair appears.
  // Neighbouring board cells share only edges or corners and do not count either.
  EXPECT_EQ(l.touched, (std::set<std::pair<uint64_t, uint64_t>>{{111, 1}, {111, 2}}));
}

// Random cells, circles and one very large shape moving about: at every step the reported
// pairs must be exactly the pairs that overlap, and queries must agree with testing each shape.
TEST(BroadPhase, FindsExactlyThePairsThatTestingEveryPairFinds) {
  // A fixed seed repeats the same layout on every run, so a failing step can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-4, 4), angle(0, 360), unit(0, 1);
  World world;
  std::vector<ShapeId> ids;
  for (int i = 0; i < 80; ++i) {
    Geometry g = cellTriangle();
    // The circle's centre is off its own origin, so rotation and scale move it as well as placing
    // it.
    if (i % 3 == 0) g = Circle{{0.1f, 0}, 0.06f + 0.3f * unit(rng)};
    if (i == 5) g = makePolygon({{-60, -60}, {60, -60}, {60, 60}, {-60, 60}});
    ids.push_back(world.create(g, uint64_t(i), uint64_t(i / 2)));  // pairs of shapes share a group
  }
  auto placeAt = [&](size_t i) {
    const float s = 0.5f + 2 * unit(rng);
    world.setTransform(ids[i], Affine2::trs({pos(rng), pos(rng)}, angle(rng), {s, 1}));
  };
  // Gives every shape a position before the first step; afterwards about three in ten move each
  // time.
  for (size_t i = 0; i < ids.size(); ++i) placeAt(i);
  PairSet l;
  for (int stepIndex = 0; stepIndex < 40; ++stepIndex) {
    for (size_t i = 0; i < ids.size(); ++i)
      if (unit(rng) < 0.3f) placeAt(i);
    // Steps 4, 9, 14 and so on up to 39 each switch off one shape for good. The separate listener
    // keeps anything reported by that call out of the pairs being compared.
    if (stepIndex % 5 == 4) {
      PairSet ignored;
      world.setEnabled(ids[size_t(stepIndex)], false, ignored);
    }
    // The user number equals the index, and a < b matches the order in which pairs are reported.
    // The a / 2 test mirrors the groups given at creation: 4 and 5 are both in group 2 and are
    // skipped.
    std::set<std::pair<uint64_t, uint64_t>> expected;
    for (size_t a = 0; a < ids.size(); ++a)
      for (size_t b = a + 1; b < ids.size(); ++b)
        if (a / 2 != b / 2 && world.enabled(ids[a]) && world.enabled(ids[b]) &&
            overlaps(world.worldGeometry(ids[a]), world.worldGeometry(ids[b])))
          expected.emplace(a, b);
    // A pair that stays in touch is reported again at the next step, which PairSet would otherwise
    // flag as a duplicate.
    l.touched.clear();
    world.step(l);
    ASSERT_EQ(l.touched, expected) << "step " << stepIndex;

    const Vec2 p{pos(rng), pos(rng)};
    std::vector<uint64_t> hits, want;
    world.queryPoint(p, hits);
    for (size_t i = 0; i < ids.size(); ++i)
      if (world.enabled(ids[i]) && contains(world.worldGeometry(ids[i]), p)) want.push_back(i);
    // Walking the indexes upwards gives creation order, so the comparison covers the order of the
    // hits as well as their content.
    EXPECT_EQ(hits, want) << "point query at step " << stepIndex;
  }
}

}  // namespace
}  // namespace trigon::collide
