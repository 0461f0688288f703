// Level completion: the celebration's timeline, the diamond reward, progress and the guard
// against a second completion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "analytics/attribution_client.h"
#include "game/celebration.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// Wins scenario level 2 by dragging its three tiles and times what follows from the winning drop,
// which is dated by the blockexplode sound. The tests check when the sounds and the panel come,
// what the store holds under Completed and DiamonEarned, and what is left after a restart, another
// control or a stop midway. Later suites derive from this class for its fill helper and its check
// of the log. The level has to be booted before it is filled.
class Completion : public GameFixture {
 protected:
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  // Fills the 12-cell board of scenario level 2 with the pointer; returns the time of the
  // drop that completed it.
  double fillLevelTwo() {
    dragTileToCell(*trayTile(1), 0, -2);
    dragTileToCell(*trayTile(2), 0, 0);
    host.run(1.1);
    dragTileToCell(*trayTile(3), 0, 2);
    // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning double can't do.
    EXPECT_TRUE(gm().completed);
    return playedAt("blockexplode").empty() ? -1 : playedAt("blockexplode").front();
  }
  float panelX() { return gm().CompletedPanel->localPosition().x; }
};

TEST_F(Completion, RunsItsTimelineFromTheDropToThePanel) {
  bootIntoLevel(scenarioResources(), 2);
  prefs().setInt("Completed", 1);
  const double t0 = fillLevelTwo();
  ASSERT_GE(t0, 0);
  EXPECT_FALSE(gm().HintBtn->object().activeSelf());
  // One frame at 60 a second plus a margin for rounding; a timed step can only happen on a frame,
  // and the allowance widens to 2 and 3 frames for the later steps.
  const double frame = 1.0 / 60 + 1e-6;

  ASSERT_TRUE(runUntil([&] { return !playedAt("electric").empty(); }, 1));
  EXPECT_NEAR(playedAt("electric").front() - t0, 0.7, frame);
  EXPECT_EQ(prefs().getInt("Completed"), 2);
  for (SceneObject* cell : board().children()) EXPECT_EQ(cell->getComponent<Collider>(), nullptr);

  ASSERT_TRUE(runUntil([&] { return !playedAt("Glassbreak").empty(); }, 4));
  EXPECT_NEAR(playedAt("Glassbreak").front() - t0, 3.7, 2 * frame);
  host.frames(1);
  EXPECT_EQ(board().childCount(), 0);
  EXPECT_EQ(placed().childCount(), 0);

  ASSERT_TRUE(runUntil([&] { return !playedAt("fireworks").empty(); }, 2));
  EXPECT_NEAR(playedAt("fireworks").front() - t0, 4.7, 2 * frame);
  EXPECT_GT(panelX(), 100) << "the panel has only started to slide";
  ASSERT_TRUE(runUntil([&] { return std::fabs(panelX()) < 1e-3f; }, 1.5));
  // Arrival at 5.4 s is 0.7 s of sliding after the fireworks at 4.7.
  EXPECT_NEAR(engine().time() - t0, 5.4, 3 * frame);
}

TEST_F(Completion, AFirstCompletionPaysFourDiamondsAndAReplayNone) {
  bootIntoLevel(scenarioResources(), 2);
  prefs().setInt("Completed", 1);
  prefs().setInt("DiamonEarned", 10);
  fillLevelTwo();
  // At 1.0 s no diamond has landed yet, so the label still shows 10 though the store already holds
  // 14.
  host.run(1.0);
  EXPECT_EQ(get("Count").getComponent<TextLabel>()->text, "10")
      << "counts up from the stored count as they land";
  host.run(4.0);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), 14);
  EXPECT_EQ(get("Count").getComponent<TextLabel>()->text, "14");
  EXPECT_EQ(gm().celebration->diamondUICounterPos->localScale(), (Vec3{1, 1, 1}));

  // Replaying a lower level: the celebration runs, progress stays.
  prefs().setInt("Completed", 5);
  // With Completed now at 5, level 2 is a replay: 14 stays 14.
  gm().Restart();
  host.run(0.7);
  host.audio().clearEvents();
  fillLevelTwo();
  host.run(5.6);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), 14);
  EXPECT_EQ(prefs().getInt("Completed"), 5) << "never lowered";
  EXPECT_EQ(played("fireworks"), 1);
  EXPECT_NEAR(panelX(), 0, 1e-3);
}

// The restart control stays in reach during the celebration; pressing it must give a fresh
// board that the rest of the old celebration leaves alone.
TEST_F(Completion, ARestartDuringTheCelebrationGivesAFreshBoardToPlay) {
  bootIntoLevel(scenarioResources(), 2);
  // One moment for each stage: before the freeze (0.7 s), before the diamonds launch (1.2 s),
  // after the glass breaks (3.7 s) and after the panel arrives (5.4 s).
  for (double after : {0.3, 1.0, 4.2, 6.0}) {
    SCOPED_TRACE(after);
    // From the second round on the level is still won from the round before, so it needs a fresh
    // board first.
    if (gm().completed) {
      gm().Restart();
      host.run(0.7);
    }
    // fillLevelTwo returns the first logged drop, so without an empty log this round would get an
    // earlier win's time.
    host.audio().clearEvents();
    const double t0 = fillLevelTwo();
    host.run(t0 + after - engine().time());
    gm().Restart();
    // Outlasts the 5.4 s celebration, so a step left over from it would have struck the fresh
    // board by now.
    host.run(6.0);
    EXPECT_EQ(board().childCount(), 12);
    for (SceneObject* cell : board().children())
      EXPECT_NE(cell->getComponent<Collider>(), nullptr) << "the fresh board was stripped";
    EXPECT_GT(panelX(), 100) << "the panel is over the fresh board";
    EXPECT_FALSE(gm().completed);

    host.audio().clearEvents();
    fillLevelTwo();
    ASSERT_TRUE(runUntil([&] { return std::fabs(panelX()) < 1e-3f; }, 6.0));
    EXPECT_EQ(played("fireworks"), 1);
  }
}

TEST_F(Completion, ARestartWhileTheDiamondsFlyLeavesNoneOnTheCounterAndItShowsTheStoredCount) {
  bootIntoLevel(scenarioResources(), 2);
  prefs().setInt("Completed", 1);
  SceneObject& counter = *gm().celebration->diamondUICounterPos;
  const int restingChildren = counter.childCount();
  auto shownCount = [&] { return counter.getComponentInChildren<TextLabel>(true)->text; };
  // The first diamond is in the air (launched at 1.2 s, landing at 1.9 s).
  for (double restartAt : {1.5, 2.3, 3.0}) {
    SCOPED_TRACE(restartAt);
    const double t0 = fillLevelTwo();
    host.run(t0 + restartAt - engine().time());
    gm().Restart();
    host.run(0.7);
    EXPECT_EQ(shownCount(), std::to_string(prefs().getInt("DiamonEarned")));
    // Won again at once: a replay now, with nothing to pay.
    fillLevelTwo();
    host.run(7.0);
    EXPECT_EQ(counter.childCount(), restingChildren) << "a diamond is stuck on the counter";
    EXPECT_EQ(shownCount(), std::to_string(prefs().getInt("DiamonEarned")));
    EXPECT_EQ(prefs().getInt("DiamonEarned"), 4);
    gm().Restart();
    host.run(0.7);
    // Back to the start for the next round: with Completed left at 2 the win would pay nothing,
    // and with 4 diamonds kept a paid win would give 8, not 4.
    prefs().setInt("Completed", 1);
    prefs().setInt("DiamonEarned", 0);
    gm().Restart();
    host.run(0.7);
  }
}

TEST_F(Completion, TheDiamondCountStopsAtItsLargestValue) {
  bootIntoLevel(scenarioResources(), 2);
  // One below the limit: a plain addition of 4 would overflow int, so the count has to stop at the
  // maximum.
  prefs().setInt("DiamonEarned", std::numeric_limits<int>::max() - 1);
  fillLevelTwo();
  host.run(5.0);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), std::numeric_limits<int>::max());
}

TEST_F(Completion, ASecondCompletedLevelIsIgnored) {
  bootIntoLevel(scenarioResources(), 2);
  // Makes the win send its hint-usage event, so a second one would show in the count.
  gm().UsedHint = true;
  fillLevelTwo();
  // A reference to the live list, so an event added after the count is taken still shows in its
  // size.
  auto& events = get("GameSystems").getComponent<AttributionClient>()->events();
  const size_t hintEvents = events.size();
  gm().CompletedLevel();
  host.run(6);
  EXPECT_EQ(played("blockexplode"), 1);
  EXPECT_EQ(played("electric"), 1);
  EXPECT_EQ(played("fireworks"), 1);
  EXPECT_EQ(events.size(), hintEvents) << "no second hint-usage event";
  EXPECT_EQ(prefs().getInt("DiamonEarned"), 4);
}

// What the player does right after the winning drop; the level stays won and paid once.
struct AfterTheWin {
  const char* name;
  double after;         // seconds after the drop
  const char* control;  // pressed then; none: the app is killed then (nothing more runs)
};

// gtest calls this to print the parameter; without it the struct would appear as raw bytes.
void PrintTo(const AfterTheWin& c, std::ostream* os) {
  *os << c.name;
}

class WinKept : public Completion, public ::testing::WithParamInterface<AfterTheWin> {};

TEST_P(WinKept, ProgressAndDiamondsAreStoredWhenTheBoardIsFilled) {
  bootIntoLevel(scenarioResources(), 2);
  prefs().setInt("Completed", 1);
  prefs().setInt("DiamonEarned", 10);
  const double t0 = fillLevelTwo();
  host.run(t0 + GetParam().after - engine().time());
  // Checked before any control is pressed: even 0.02 s after the drop both are stored, long before
  // a diamond lands.
  EXPECT_EQ(prefs().getInt("Completed"), 2);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), 14);
  if (!GetParam().control) return;

  tapControl(get(GetParam().control));
  // 6 s give a celebration that was not stopped time to pay again: 18 would show it.
  host.run(6.0);
  EXPECT_EQ(prefs().getInt("Completed"), 2);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), 14) << "paid once";
  EXPECT_EQ(get("Count").getComponent<TextLabel>()->text, "14");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WinKept,
    ::testing::Values(AfterTheWin{"RestartBeforeTheCelebration", 0.3, "RestartButton"},
                      AfterTheWin{"RestartWhileDiamondsFly", 2.0, "RestartButton"},
                      AfterTheWin{"ReloadBeforeTheCelebration", 0.3, "ReloadButton"},
                      AfterTheWin{"HomeWhileDiamondsFly", 1.5, "HomeButton"},
                      AfterTheWin{"KilledAtOnce", 0.02, nullptr},
                      AfterTheWin{"KilledWhileDiamondsFly", 2.0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct Window {
  const char* name;
  int width, height;
};

void PrintTo(const Window& c, std::ostream* os) {
  *os << c.name;
}

class DiamondStart : public Completion, public ::testing::WithParamInterface<Window> {};

// The diamonds rise from above the board, wherever the centred layout lies in the window.
TEST_P(DiamondStart, IsOverTheBoardOnAnyWindow) {
  engine().camera().setScreen(GetParam().width, GetParam().height);
  bootIntoLevel(scenarioResources(), 2);
  const Camera& camera = engine().camera();
  // Taken to canvas coordinates, to be compared with the diamond's position under the counter.
  const Vec2 board = camera.screenToCanvas(worldToScreen(cellCentre(1, 0)));
  fillLevelTwo();
  SceneObject* diamond = nullptr;
  ASSERT_TRUE(runUntil(
      [&] {
        // The first diamond appears under the counter at about 1.2 s, within the 2 s limit; the
        // search ends then, so its position is still near the start.
        for (SceneObject* c : gm().celebration->diamondUICounterPos->children())
          if (c->name() == "FlyingDiamond") diamond = c;
        return diamond != nullptr;
      },
      2.0));
  const Vec2 start = diamond->position().xy();
  EXPECT_LT(std::fabs(start.x - board.x), 300) << "x " << start.x << ", board at " << board.x;
  EXPECT_LT(std::fabs(start.y - board.y), 300) << "y " << start.y << ", board at " << board.y;
}

INSTANTIATE_TEST_SUITE_P(Windows, DiamondStart,
                         ::testing::Values(Window{"Portrait", 1080, 1920},
                                           Window{"Wide", 1920, 1080}, Window{"Phone", 390, 844}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trigon::testing
