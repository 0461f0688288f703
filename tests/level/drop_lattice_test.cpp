// The board builder's lattice against the drop rule: the snap distance is derived from the
// game's lattice steps, and a builder that shrinks its tiles' spacing is reported at start.
#include <gtest/gtest.h>

#include <cmath>

#include "interaction/landing.h"
#include "level/puzzle/geometry.h"
#include "level/tile_placement.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {
namespace {

TEST(SnapDistance, IsJustUnderHalfTheDistanceOfTheNearestCellsOfOneOrientation) {
  const double diagonal = std::hypot(double(geometry::kXOffset), double(geometry::kYOffset));
  EXPECT_NEAR(sameOrientationSpacing(geometry::kXOffset, geometry::kYOffset), diagonal, 1e-12);
  EXPECT_LT(kSnapDistance, diagonal / 2);
  EXPECT_GT(kSnapDistance, diagonal / 2 - 0.01);
  // Cells two across are the nearest ones where the diagonal is longer.
  EXPECT_DOUBLE_EQ(sameOrientationSpacing(0.3, 1.0), 0.6);
}

class DropLattice : public EngineFixture {};

TEST_F(DropLattice, OnlyTheGamesOwnStepsWithoutSpacingReductionsPassTheStartCheck) {
  struct Case {
    float xOffset, yOffset, xmin, ymin;
    int errors;
  };
  const Case cases[] = {
      {geometry::kXOffset, geometry::kYOffset, 0, 0, 0},
      {geometry::kXOffset, geometry::kYOffset, 0.1f, 0.05f, 1},  // the builder's own defaults
      {geometry::kXOffset, geometry::kYOffset, 0, 0.05f, 1},
      {0.45f, 0.75f, 0, 0, 1},
      {0.45f, 0.75f, 0.1f, 0.05f, 2},
  };
  for (const Case& c : cases) {
    log::Capture logged;
    auto& placement = engine.scene().create("Builder").addComponent<TilePlacement>();
    placement.xOffset = c.xOffset;
    placement.yOffset = c.yOffset;
    placement.xmin = c.xmin;
    placement.ymin = c.ymin;
    placement.checkDropLattice();
    EXPECT_EQ(logged.errorCount(), c.errors) << logged.text();
  }
}

}  // namespace
}  // namespace trigon::testing
