// Level completion: the celebration's timeline, the diamond reward, progress and the guard
// against a second completion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analytics/attribution_client.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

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
  EXPECT_NEAR(engine().time() - t0, 5.4, 3 * frame);
}

TEST_F(Completion, AFirstCompletionPaysFourDiamondsAndAReplayNone) {
  bootIntoLevel(scenarioResources(), 2);
  prefs().setInt("Completed", 1);
  prefs().setInt("DiamonEarned", 10);
  fillLevelTwo();
  host.run(5.0);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), 14);
  EXPECT_EQ(get("Count").getComponent<TextLabel>()->text, "14");
  EXPECT_EQ(gm().diamondUICounterPos->localScale(), (Vec3{1, 1, 1}));

  // Replaying a lower level: the celebration runs, progress stays.
  prefs().setInt("Completed", 5);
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
  for (double after : {0.3, 1.0, 4.2, 6.0}) {
    SCOPED_TRACE(after);
    if (gm().completed) {
      gm().Restart();
      host.run(0.7);
    }
    host.audio().clearEvents();
    const double t0 = fillLevelTwo();
    host.run(t0 + after - engine().time());
    gm().Restart();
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

TEST_F(Completion, TheDiamondCountStopsAtItsLargestValue) {
  bootIntoLevel(scenarioResources(), 2);
  prefs().setInt("DiamonEarned", std::numeric_limits<int>::max() - 1);
  fillLevelTwo();
  host.run(5.0);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), std::numeric_limits<int>::max());
}

TEST_F(Completion, ASecondCompletedLevelIsIgnored) {
  bootIntoLevel(scenarioResources(), 2);
  gm().UsedHint = true;
  fillLevelTwo();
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

}  // namespace
}  // namespace trigon::testing
