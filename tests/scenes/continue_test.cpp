// The menu's way straight back into play: when it shows and which level it opens.
#include "game/ui_manager.h"
#include "tests/scenes/screen_fixture.h"

namespace trigon::testing {
namespace {

// Starts the menu with different stored progress and checks whether Continue is shown and which
// level it opens. Each case is a "Completed" value with the expected level, and cases expecting 0
// end once the control is seen to be absent. The others tap it and check the screen, the level,
// the single click sound and the error log.
struct ContinueCase {
  int completed;
  int opens;  // 0: the control is not on the menu
};
void PrintTo(const ContinueCase& c, std::ostream* os) {
  *os << "Completed " << c.completed;
}

class ContinueControl : public ScreenFixture, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueControl, OpensTheHighestOpenLevelOnceALevelIsCompleted) {
  const ContinueCase c = GetParam();
  prefs().setInt("Completed", c.completed);
  launchToMenu();
  ASSERT_EQ(shown("ContinueButton"), c.opens > 0);
  EXPECT_TRUE(shown("StartButton")) << "the start control stays beside it";
  if (c.opens == 0) return;
  // Counted just before the tap, so exactly one more click must follow.
  const int clicks = effectsStarted("click");
  tap("Canvas/Menu/ContinueButton");
  ASSERT_TRUE(shown("Game"));
  EXPECT_FALSE(shown("Stage"));
  EXPECT_FALSE(shown("Menu")) << "the menu must not stay drawn over the level";
  EXPECT_EQ(gm().currentlevel, c.opens);
  EXPECT_EQ(effectsStarted("click"), clicks + 1);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// Zero and negative progress show no control, 37 opens 38, and from 99 upwards the result stays at
// 100, even for a stored 1000.
INSTANTIATE_TEST_SUITE_P(Progress, ContinueControl,
                         ::testing::Values(ContinueCase{-4, 0}, ContinueCase{0, 0},
                                           ContinueCase{1, 2}, ContinueCase{37, 38},
                                           ContinueCase{99, 100}, ContinueCase{100, 100},
                                           ContinueCase{1000, 100}));

}  // namespace
}  // namespace trigon::testing
