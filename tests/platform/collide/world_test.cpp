// Contact reports of a collision world: every step while a pair overlaps, once when it ends.
#include "platform/collide/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/collide/cells.h"

namespace trigon::collide {
namespace {
using testing::cellTriangle;
using testing::latticeTransform;
using Log = std::vector<std::string>;

// Tests drive a collision world and compare its contact reports, as text lines in order, with an
// expected log. The world calls the listener, which turns each call into a line, and a fixture
// places shapes, steps the world and empties the log after each step. Reports raised outside a
// step, by disabling or destroying a shape, land in the same log, so a test either takes them at
// once or sees them at the front of the next step's result.
struct Recorder : ContactListener {
  Log log;
  std::function<void(const std::string&)> onReport;
  void touching(uint64_t a, uint64_t b) override {
    add("touch " + std::to_string(a) + " " + std::to_string(b));
  }
  void stopped(uint64_t a, uint64_t b) override {
    add("stop " + std::to_string(a) + " " + std::to_string(b));
  }
  void add(const std::string& line) {
    log.push_back(line);
    // The line is stored before the callback runs, so reports that the callback itself sets off
    // come after it in the log.
    if (onReport) onReport(line);
  }
  Log take() { return std::exchange(log, {}); }
};

class WorldFixture : public ::testing::Test {
 protected:
  // Users are the shape numbers 1, 2, 3 … in creation order; each shape is its own group.
  ShapeId cell(Vec2 at, float degrees = 0) {
    // The running number serves as both user and group, so no two shapes made by these helpers
    // share a group and every pair is free to touch.
    ShapeId id = world.create(cellTriangle(), nextUser_, nextUser_);
    ++nextUser_;
    world.setTransform(id, Affine2::trs(at, degrees, {1, 1}));
    return id;
  }
  ShapeId circle(Vec2 at, float radius = 0.06f) {
    ShapeId id = world.create(Circle{{0, 0}, radius}, nextUser_, nextUser_);
    ++nextUser_;
    world.setTransform(id, Affine2::translation(at));
    return id;
  }
  // This replaces the whole transform, so a cell made with a rotation would lose it; the tests
  // move only circles.
  void move(ShapeId id, Vec2 to) { world.setTransform(id, Affine2::translation(to)); }
  Log step() {
    world.step(rec);
    return rec.take();
  }

  World world;
  Recorder rec;

 private:
  uint64_t nextUser_ = 1;
};

TEST_F(WorldFixture, ReportsTouchingAtEveryStepWhileAPairOverlaps) {
  cell({0, 0});
  circle({0, 0});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), (Log{"touch 1 2"})) << "step " << i;
}

TEST_F(WorldFixture, ReportsOneStoppedWhenAPairSeparatesEvenByAFarJump) {
  cell({0, 0});
  ShapeId c = circle({0, 0});
  step();
  move(c, {50, -40});
  EXPECT_EQ(step(), (Log{"stop 1 2"}));
  EXPECT_EQ(step(), Log{});
}

TEST_F(WorldFixture, MovingByTransformStartsAndEndsContacts) {
  cell({0, 0});
  ShapeId c = circle({1, 0});
  EXPECT_EQ(step(), Log{});
  move(c, {0.05f, 0});
  EXPECT_EQ(step(), (Log{"touch 1 2"}));
  // The top of the circle lies at -0.31 + 0.06 = -0.25.
  move(c, {0, -0.31f});  // rim on the base: touching is not overlapping
  EXPECT_EQ(step(), (Log{"stop 1 2"}));
}

TEST_F(WorldFixture, AShapeMovingAcrossInOneStepLeavesTheOldPartnerBeforeMeetingTheNew) {
  cell({0, 0});
  cell({3, 0});
  ShapeId c = circle({0, 0});
  step();
  move(c, {3, 0});
  // The circle is user 3, after the two cells. The old pair must end before the new one begins, so
  // a listener never sees the circle in both.
  EXPECT_EQ(step(), (Log{"stop 1 3", "touch 2 3"}));
}

TEST_F(WorldFixture, ReportsEachPairOnceInSlotOrderWithTheLowerSlotFirst) {
  // Created first, the circle is user 1 and takes the lowest slot, so it comes first in both
  // lines. The cells, 2 and 3, only share an edge, so no "touch 2 3" is expected.
  ShapeId c = circle({0, 0});
  cell({0, 0});
  cell({0.3f, 0}, 180);  // shares an edge with the first cell
  move(c, {0.15f, 0});   // on that edge, so it overlaps both
  EXPECT_EQ(step(), (Log{"touch 1 2", "touch 1 3"}));
}

TEST_F(WorldFixture, ShapesOfOneGroupNeverPair) {
  // Created directly to choose the groups: 7, 7 and 8. Only the pair 1 2 has equal groups, so it
  // is the one missing from the log.
  ShapeId a = world.create(cellTriangle(), 1, 7);
  ShapeId b = world.create(Circle{{0, 0}, 0.06f}, 2, 7);
  ShapeId other = world.create(Circle{{0, 0}, 0.06f}, 3, 8);
  (void)a, (void)b, (void)other;
  EXPECT_EQ(step(), (Log{"touch 1 3", "touch 2 3"}));
}

TEST_F(WorldFixture, SwitchingOffInMidContactStopsOnceAndSwitchingOnResumes) {
  cell({0, 0});
  ShapeId c = circle({0, 0});
  step();
  world.setEnabled(c, false, rec);
  EXPECT_EQ(rec.take(), (Log{"stop 1 2"}));
  EXPECT_FALSE(world.enabled(c));
  world.setEnabled(c, false, rec);
  // This result would also hold any line logged by the second switching off, so it shows that call
  // to be silent too.
  EXPECT_EQ(step(), Log{});
  world.setEnabled(c, true, rec);
  EXPECT_EQ(rec.take(), Log{}) << "pairs again only at the next step";
  EXPECT_EQ(step(), (Log{"touch 1 2"}));
}

TEST_F(WorldFixture, ADisabledShapeFollowsItsTransformAndPairsWhereItNowIs) {
  cell({0, 0});
  ShapeId c = circle({5, 5});
  world.setEnabled(c, false, rec);
  move(c, {0, 0});
  EXPECT_EQ(step(), Log{});
  world.setEnabled(c, true, rec);
  EXPECT_EQ(step(), (Log{"touch 1 2"}));
}

TEST_F(WorldFixture, DestroyingInMidContactStopsOnceWhileTheShapeStillExists) {
  ShapeId a = cell({0, 0});
  circle({0, 0});
  circle({0.1f, 0});
  step();
  std::vector<bool> aliveDuringReport;
  rec.onReport = [&](const std::string&) { aliveDuringReport.push_back(world.alive(a)); };
  world.destroy(a, rec);
  // The circles, users 2 and 3, lie 0.1 apart with radii adding up to 0.12, so their own contact
  // outlives the cell's.
  EXPECT_EQ(rec.take(), (Log{"stop 1 2", "stop 1 3"}));
  EXPECT_EQ(aliveDuringReport, (std::vector<bool>{true, true}));
  EXPECT_FALSE(world.alive(a));
  rec.onReport = nullptr;
  EXPECT_EQ(step(), (Log{"touch 2 3"}));
}

TEST_F(WorldFixture, AShapeSwitchedOffFromAReportIsNotReportedTouchingAgainInThatStep) {
  cell({0, 0});
  ShapeId c = circle({0, 0});
  cell({0.3f, 0}, 180);
  move(c, {0.15f, 0});  // over both cells
  step();
  rec.onReport = [&](const std::string& line) {
    // The earlier step put the circle in contact with both cells, so switching it off ends both
    // pairs at once, inside the report. The step must then skip "touch 2 3", which it had not yet
    // reached.
    if (line == "touch 1 2") world.setEnabled(c, false, rec);
  };
  EXPECT_EQ(step(), (Log{"touch 1 2", "stop 1 2", "stop 2 3"}));
  EXPECT_EQ(step(), Log{});
}

TEST_F(WorldFixture, DestroyedIdsStayDeadWhenTheirSlotIsReused) {
  ShapeId first = cell({0, 0});
  world.destroy(first, rec);
  ShapeId second = cell({0, 0});
  // The index alone can't tell the two shapes apart; the differing generation is what makes the
  // first id stale.
  EXPECT_EQ(second.index, first.index);
  EXPECT_NE(second.generation, first.generation);
  EXPECT_FALSE(world.alive(first));
  EXPECT_TRUE(world.alive(second));
  // The stale id must not reach the new shape.
  world.setEnabled(first, false, rec);
  world.destroy(first, rec);
  EXPECT_TRUE(world.enabled(second));
  EXPECT_FALSE(world.alive(ShapeId{}));
  EXPECT_FALSE(ShapeId{}.valid());
}

}  // namespace
}  // namespace trigon::collide
