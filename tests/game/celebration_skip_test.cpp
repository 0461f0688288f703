// A tap during the celebration of a filled board goes straight to the level-complete panel;
// what is stored (progress, diamonds) and what the counter ends on are the same as without it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/celebration.h"
#include "platform/draw/picture.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// Wins scenario level 2 with simulated drags, taps at a chosen moment of the celebration or not at
// all, and checks that store, counter and panel end the same. The parameterized test takes its
// moments from a table, two plain tests follow the prompt that offers the tap, and the last
// compares the draw order of confetti and panel. A level has to be booted before the fill and
// panel helpers are used.
struct SkipCase {
  const char* name;
  double tapAfter;  // seconds after the winning drop; below 0: nobody taps
  int completedBefore;
};

class CelebrationSkipTest : public GameFixture, public ::testing::WithParamInterface<SkipCase> {
 protected:
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  void fillLevelTwo() {
    dragTileToCell(*trayTile(1), 0, -2);
    dragTileToCell(*trayTile(2), 0, 0);
    host.run(1.1);
    dragTileToCell(*trayTile(3), 0, 2);
    ASSERT_TRUE(gm().completed);
  }
  float panelX() { return gm().CompletedPanel->localPosition().x; }
  std::string counterText() {
    return gm().celebration->diamondUICounterPos->getComponentInChildren<TextLabel>(true)->text;
  }
};

TEST_P(CelebrationSkipTest, StoresAndShowsTheSameAsTheFullCelebration) {
  const SkipCase& c = GetParam();
  bootIntoLevel(scenarioResources(), 2);
  // Set before the win, which is judged against it: with 1, level 2 is a first win, raising it to
  // 2 and paying 4; with 5 it is a replay and pays nothing.
  prefs().setInt("Completed", c.completedBefore);
  const int diamondsBefore = prefs().getInt("DiamonEarned");
  fillLevelTwo();
  if (c.tapAfter >= 0) {
    host.run(c.tapAfter);
    ASSERT_GT(std::fabs(panelX()), 1) << "the panel is not in yet";
    host.tap(worldToScreen({0, 3.5f}));  // above the board, away from every control
    host.frames(1);
    EXPECT_LT(std::fabs(panelX()), 1e-3f) << "straight to the panel";
    host.frames(1);
    EXPECT_EQ(board().childCount(), 0);
    EXPECT_EQ(placed().childCount(), 0);
  }
  // Longer than the whole timeline of about 5.4 s, so the untapped case finishes too, and after a
  // tap any leftover step would have time to pay or play twice.
  host.run(6.5);
  const bool firstWin = c.completedBefore < 2;
  EXPECT_EQ(prefs().getInt("Completed"), firstWin ? 2 : c.completedBefore);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), diamondsBefore + (firstWin ? 4 : 0));
  EXPECT_EQ(counterText(), std::to_string(diamondsBefore + (firstWin ? 4 : 0)));
  EXPECT_LT(std::fabs(panelX()), 1e-3f);
  EXPECT_EQ(played("fireworks"), 1);
  EXPECT_EQ(gm().celebration->diamondUICounterPos->childCount(), 2) << "no diamond is left flying";
}

// The times fall between the steps: 0.3 before the freeze at 0.7 s, 1.6 between the first
// diamond's launch at 1.2 and its landing at 1.9, 4.1 between the glass at 3.7 and the fireworks
// at 4.7.
INSTANTIATE_TEST_SUITE_P(Moments, CelebrationSkipTest,
                         ::testing::Values(SkipCase{"NobodyTaps", -1, 1},
                                           SkipCase{"BeforeTheBoardFreezes", 0.3, 1},
                                           SkipCase{"WhileDiamondsFly", 1.6, 1},
                                           SkipCase{"AfterTheGlassBreaks", 4.1, 1},
                                           SkipCase{"OnAReplay", 1.6, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CelebrationSkipTest, TapToContinueShowsFromHalfASecondUntilThePanelComes) {
  bootIntoLevel(scenarioResources(), 2);
  fillLevelTwo();
  SceneObject& prompt = *find("SkipPrompt");
  host.run(0.4);
  EXPECT_FALSE(prompt.shown()) << "too early";
  host.run(0.2);
  EXPECT_TRUE(prompt.shown());
  EXPECT_EQ(prompt.getComponent<TextLabel>()->text, "Tap to continue");
  // 0.4 + 0.2 + 5.0 is 5.6 s, just past the panel's arrival.
  host.run(5.0);
  EXPECT_LT(std::fabs(panelX()), 1e-3f) << "nobody tapped: the panel came at its time";
  EXPECT_FALSE(prompt.shown());
  gm().NextLevel();
  host.frames(2);
  EXPECT_FALSE(prompt.shown());
}

TEST_F(CelebrationSkipTest, TheTapToContinueLineGoesWithTheTap) {
  bootIntoLevel(scenarioResources(), 2);
  fillLevelTwo();
  host.run(1.0);
  ASSERT_TRUE(find("SkipPrompt")->shown());
  host.tap(worldToScreen({0, 3.5f}));
  host.frames(1);
  EXPECT_FALSE(find("SkipPrompt")->shown());
}

TEST_F(GameFixture, ConfettiFallsBehindTheWholeLevelCompletePanel) {
  bootIntoLevel(scenarioResources(), 1);
  const Drawable* confetti = find("Confetti")->getComponent<Drawable>();
  ASSERT_NE(confetti, nullptr);
  std::vector<Drawable*> onPanel;
  gm().CompletedPanel->getComponentsInChildren(onPanel, true);
  // An empty list would pass the loop below unchecked.
  ASSERT_FALSE(onPanel.empty());
  for (const Drawable* d : onPanel) {
    // The layer decides first and the order only within one layer; equal on both counts as a
    // failure.
    const bool above =
        d->layer > confetti->layer || (d->layer == confetti->layer && d->order > confetti->order);
    EXPECT_TRUE(above) << d->object().name() << " is drawn under the confetti";
  }
}

}  // namespace
}  // namespace trigon::testing
