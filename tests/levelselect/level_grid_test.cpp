// The level-select grid: locks from the progress, rebuilds, captions, names and presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/levelselect/stage_fixture.h"

namespace trigon::testing {
namespace {

// Drives the level-select stage through StageFixture and reads the results back from the buttons
// in its content. The usual path is to store "Completed" in the preferences, build the scene, show
// the stage and inspect locks, ticks, rings, captions or layout. Progress has to be stored before
// showStage(), since it is the showing that rebuilds the buttons from it. One test goes further
// and taps buttons through the pointer to see which screen ends up shown.
struct LockCase {
  int completed;
  int lastOpen;
};
void PrintTo(const LockCase& c, std::ostream* os) {
  *os << "Completed " << c.completed;
}

class LevelGridLocks : public StageFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelGridLocks, OpensEveryLevelUpToOnePastTheHighestCompleted) {
  const LockCase c = GetParam();
  // Zero is not written at all, so that row covers a player with no stored progress.
  if (c.completed != 0) prefs.setInt("Completed", c.completed);
  build();
  showStage();
  // Stops here on a wrong count, since locked(n) indexes the children directly.
  ASSERT_EQ(content->childCount(), 100);
  EXPECT_EQ(levels->CompletedLevel, std::max(c.completed, 0));
  for (int n = 1; n <= 100; ++n) EXPECT_EQ(locked(n), n > c.lastOpen) << "level " << n;
}

// The last open level is completed + 1, held between 1 and 100. Progress 7 opens level 8, -5 is
// treated as 0 and opens level 1, and 100 has no further level to open.
INSTANTIATE_TEST_SUITE_P(Progress, LevelGridLocks,
                         ::testing::Values(LockCase{-5, 1}, LockCase{0, 1}, LockCase{7, 8},
                                           LockCase{98, 99}, LockCase{99, 100},
                                           LockCase{100, 100}));

class LevelGrid : public StageFixture {};

TEST_F(LevelGrid, EachShowingRebuildsExactlyOneHundredButtonsFromTheCurrentProgress) {
  build();
  // Each full row of five adds a cell and the top padding; a rebuild starts again at 50.
  const float rows = 20 * (grid().cellSize.y + float(grid().paddingTop));
  // Read before the first showing, because that build adds to whatever height the scene gave the
  // content.
  const float start = contentHeight();
  std::vector<float> heights;
  for (int showing = 1; showing <= 3; ++showing) {
    prefs.setInt("Completed", showing * 10);
    showStage();
    ASSERT_EQ(content->childCount(), 100) << "showing " << showing;
    heights.push_back(contentHeight());
    // With 10 completed, level 11 is the next to play and must be open, while 12 must be locked.
    // Checking both sides on each showing proves that fresh progress was used.
    EXPECT_FALSE(locked(showing * 10 + 1)) << "showing " << showing;
    EXPECT_TRUE(locked(showing * 10 + 2)) << "showing " << showing;
  }
  EXPECT_FLOAT_EQ(heights[0], start + rows - 100)
      << "the first build grows from the scene's height";
  // Later showings start from 50, not from the previous result. If height carried over, each
  // showing would add rows - 100 again and the last two would not match.
  EXPECT_FLOAT_EQ(heights[1], 50 + rows - 100);
  EXPECT_FLOAT_EQ(heights[2], heights[1]);
  EXPECT_EQ(view->movementType, MovementType::Elastic);

  for (int n = 1; n <= 100; ++n) {
    SceneObject& b = content->child(n - 1);
    EXPECT_EQ(b.name(), std::to_string(n));
    EXPECT_EQ(b.getComponentInChildren<TextLabel>()->text, std::to_string(n));
    // With a second listener on a button, one press would be handled twice.
    EXPECT_EQ(b.getComponent<Button>()->listenerCount(), 1) << "level " << n;
  }
}

TEST_F(LevelGrid, LaysTheButtonsOutFiveToARowFromTheTop) {
  build();
  showStage();
  // These levels cover both ends of the first row, the start of the second and the very last cell:
  // level 6 gives row 1, column 0, and level 100 gives row 19, column 4.
  for (int n : {1, 5, 6, 100}) {
    const Vec3 p = button(n).localPosition();
    const int row = (n - 1) / 5, col = (n - 1) % 5;
    const GridLayout& g = grid();
    // Columns are centred on zero, so column 2 sits at x = 0 and column 0 two steps to its left.
    EXPECT_FLOAT_EQ(p.x, (float(col) - 2) * (g.cellSize.x + g.spacing.x)) << n;
    EXPECT_FLOAT_EQ(
        p.y, -float(g.paddingTop) - g.cellSize.y / 2 - float(row) * (g.cellSize.y + g.spacing.y))
        << n;
  }
}

TEST_F(LevelGrid, PressingAnOpenButtonStartsItsLevelAndALockedOneDoesNothing) {
  prefs.setInt("Completed", 7);
  build();
  showStage();
  frames(1);
  // The screen point is worked out once, so press and release land on the same spot. The frame
  // between them keeps the two events apart.
  auto tapLevel = [&](int level) {
    const Vec2 at = engine.camera().canvasToScreen(button(level).position().xy());
    engine.pointer().press(at);
    frames(1);
    engine.pointer().release(at);
    frames(2);
  };

  // The locked level goes first because a successful tap hides the stage. With 7 completed, 9 is
  // the first locked level and 8 the last open one.
  tapLevel(9);
  EXPECT_TRUE(stage->shown()) << "a locked level keeps the stage";
  EXPECT_FALSE(game->shown());
  EXPECT_EQ(controller->currentlevel, 0);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();

  tapLevel(8);
  EXPECT_FALSE(stage->shown());
  EXPECT_TRUE(game->shown());
  EXPECT_EQ(controller->currentlevel, 8);
}

// The ringed level is the one after the highest completed. When all are done there is none, yet
// inView stays at 100 so the grid still opens at its end.
struct MarkCase {
  int completed;
  int ringed;  // 0: no button is ringed
  int inView;  // this button must stand wholly inside the view when the stage opens
  const char* count;
};
void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << "Completed " << c.completed;
}

class LevelGridMarks : public StageFixture, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(LevelGridMarks, TicksCompletedLevelsRingsTheNextOneScrollsToItAndCountsProgress) {
  const MarkCase c = GetParam();
  prefs.setInt("Completed", c.completed);
  build();
  // The player left the grid scrolled somewhere else the last time.
  view->setScrollOffset(1e6f);
  showStage();

  // Only the lower end needs limiting here: with 250 stored, n <= completed already holds for all
  // hundred buttons.
  const int completed = std::max(c.completed, 0);
  for (int n = 1; n <= 100; ++n) {
    EXPECT_EQ(button(n).child(2).activeSelf(), n <= completed) << "tick on level " << n;
    EXPECT_EQ(button(n).child(3).activeSelf(), n == c.ringed) << "ring on level " << n;
  }
  // A button stands wholly inside the view when its centre is no further from the middle than half
  // the view less half a cell.
  const float half = view->viewHeight() / 2 - grid().cellSize.y / 2;
  const float fromMiddle = button(c.inView).position().y - view->object().position().y;
  EXPECT_LE(std::fabs(fromMiddle), half) << "level " << c.inView << " is out of view";
  EXPECT_EQ(levels->CountText->text, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LevelGridMarks,
    ::testing::Values(MarkCase{-3, 1, 1, "0 / 100"}, MarkCase{0, 1, 1, "0 / 100"},
                      MarkCase{37, 38, 38, "37 / 100"}, MarkCase{99, 100, 100, "99 / 100"},
                      MarkCase{100, 0, 100, "100 / 100"}, MarkCase{250, 0, 100, "100 / 100"}));

// The shipped levels' difficulty marks under the numbers: none on the teaching levels, which
// forced moves solve, three on the last level, none on a locked button.
TEST_F(LevelGrid, OpenButtonsMarkHowHardTheirLevelIs) {
  // Counts marks drawn fully opaque. Zero covers three situations: no Marks object, a hidden one,
  // or one with no opaque mark.
  auto filled = [&](int level) {
    SceneObject* marks = nullptr;
    for (SceneObject* c : button(level).child(0).children())
      if (c->name() == "Marks") marks = c;
    if (!marks || !marks->activeSelf()) return 0;
    int count = 0;
    for (SceneObject* m : marks->children())
      count += m->getComponent<Picture>()->color.a == 1.0f ? 1 : 0;
    return count;
  };
  prefs.setInt("Completed", 99);
  build();
  showStage();
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(filled(n), 0) << "level " << n;
  EXPECT_EQ(filled(100), 3);
  EXPECT_GE(filled(90), 2);
  // Lowering the progress and showing again locks level 90, which had at least two marks a moment
  // ago, so marks from the earlier build must not linger.
  prefs.setInt("Completed", 20);
  showStage();
  EXPECT_GE(filled(20), 1);
  EXPECT_EQ(filled(90), 0) << "a locked level shows its padlock alone";
}

}  // namespace
}  // namespace trigon::testing
