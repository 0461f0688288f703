// Loading a level on the game controller: the rate panel's rule, the tray while tiles remain,
// and what loading faults leave on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// Loads levels through the game controller and checks what is on screen afterwards: the rate
// panel, the tray, the board and the count of its cells. A test boots a level, loads others by
// PlayLevel, Restart or NextLevel, and then lets time run, because the panel slides in and the
// board is counted only some time after the load. Loads that may fail go through the scene's
// guard, which reports failure as false and leaves an error in the log. The fault cases rewrite
// the level files and restart the scene so that it reads them.
enum class Step { Play, Restart, Next };

struct RateCase {
  const char* name;
  // The value stored under "Rate" before the boot; 1 means the player has already pressed Rate.
  int rate;
  int firstLevel;                          // the level the scene opens on
  // The number counts for Play alone; Restart and Next ignore it and the cases pass 0.
  std::vector<std::pair<Step, int>> then;  // further loads (Play: that level)
  bool panel;
  const char* address = "https://store.example/trigon";
};

void PrintTo(const RateCase& c, std::ostream* os) {
  *os << c.name;
}

// Supplies the suffix of the test's name, so case names must be unique and hold no spaces or
// punctuation.
std::string rateName(const ::testing::TestParamInfo<RateCase>& info) {
  return info.param.name;
}

class RatePanel : public GameFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePanel, SlidesInOnlyWhenTheRuleSaysSo) {
  const RateCase& c = GetParam();
  prefs().setInt("Rate", c.rate);
  bootIntoLevel({}, c.firstLevel);
  gm().storeUrl = c.address;
  for (auto [step, level] : c.then) {
    if (step == Step::Play) gm().PlayLevel(level);
    if (step == Step::Restart) gm().Restart();
    if (step == Step::Next) gm().NextLevel();
    // Each load gets a frame of its own, in which the objects it replaced are removed, before the
    // next step.
    host.frames(1);
  }
  host.run(1.0);
  // At rest on screen the panel has x = 0, and the second run above gives it time to slide there.
  EXPECT_EQ(std::fabs(gm().RatePanel->localPosition().x) < 1e-3f, c.panel);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// The panel appears on levels 1, 11 and 21, but not on the scene's first load. Opening on 10 and
// going on to 11 shows it; opening directly on 11 does not. Level 12 shows none, and a stored
// rating or an empty address suppresses it even on the path from 10 to 11.
INSTANTIATE_TEST_SUITE_P(
    Loads, RatePanel,
    ::testing::Values(
        RateCase{"FirstLoadOfLevelElevenShowsNone", 0, 11, {}, false},
        RateCase{"SecondLoadOfLevelElevenShowsIt", 0, 3, {{Step::Play, 11}}, true},
        RateCase{"LevelOneOnASecondLoad", 0, 5, {{Step::Play, 1}}, true},
        RateCase{"NextLevelAfterTenShowsIt", 0, 10, {{Step::Next, 0}}, true},
        RateCase{"NeverOnceRated", 1, 10, {{Step::Next, 0}}, false},
        RateCase{"RestartOnTwentyOne", 0, 20, {{Step::Play, 21}, {Step::Restart, 0}}, true},
        RateCase{"RestartAfterTheFirstLoad", 0, 21, {{Step::Restart, 0}}, false},
        RateCase{"LevelTwelve", 0, 3, {{Step::Play, 12}}, false},
        RateCase{"NeverWithoutAStorePage", 0, 10, {{Step::Next, 0}}, false, ""}),
    rateName);

class RatePanelDismissal : public GameFixture {};

// Opening on level 10 makes 11 a second load, which may show the panel. Later leaves "Rate" at 0,
// so 21 shows it again; Rate stores 1, and at 31, next in the same series, it stays away.
TEST_F(RatePanelDismissal, NotNowBringsItBackAtTheNextQualifyingLoadAndRateNeverAgain) {
  bootIntoLevel({}, 10);
  gm().storeUrl = "https://store.example/trigon";
  gm().PlayLevel(11);
  host.run(1);
  tapControl(get("LaterButton"));
  EXPECT_EQ(prefs().getInt("Rate"), 0);
  EXPECT_GT(gm().RatePanel->localPosition().x, 100);
  gm().PlayLevel(21);
  host.run(1);
  EXPECT_NEAR(gm().RatePanel->localPosition().x, 0, 1e-3);
  tapControl(get("RateButton"));
  EXPECT_EQ(prefs().getInt("Rate"), 1);
  EXPECT_EQ(host.openedUrls().size(), 1u);
  gm().PlayLevel(31);
  host.run(1);
  EXPECT_GT(gm().RatePanel->localPosition().x, 100);
}

TEST_F(RatePanelDismissal, RateOpensTheStorePageOnlyAtAnHttpsAddress) {
  struct Case {
    const char* address;
    bool opened;
  };
  bootIntoLevel({}, 1);
  for (const Case& c :
       {Case{"https://store.example/trigon", true}, Case{"http://store.example/trigon", false},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}}) {
    SCOPED_TRACE(c.address);
    // Addresses and errors from the previous case are dropped, so the counts below belong to this
    // address alone.
    host.clearOpenedUrls();
    logged.clear();
    gm().storeUrl = c.address;
    gm().RatingClick(1);
    EXPECT_EQ(host.openedUrls().size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(host.openedUrls().front(), c.address);
    }
    // A refused address is reported by exactly one error, while an accepted one leaves the log
    // empty.
    EXPECT_EQ(logged.errorCount(), c.opened ? 0 : 1);
    EXPECT_EQ(prefs().getInt("Rate"), 1);
  }
}

// A missing address is a normal setup, not a fault: unlike a refused one it logs nothing, and the
// rating is not stored either.
TEST_F(RatePanelDismissal, WithoutAStorePageRateStoresNothingAndOpensNothing) {
  bootIntoLevel({}, 1);
  ASSERT_EQ(gm().storeUrl, "") << "a build without a store page";
  gm().RatingClick(1);
  EXPECT_EQ(prefs().getInt("Rate"), 0);
  EXPECT_TRUE(host.openedUrls().empty());
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

class LevelLoad : public GameFixture {
 protected:
  // Returns false when the load fails, so a test can assert on the outcome and go on.
  bool load(int level) {
    return engine().scene().guard(nullptr, "level button", [&] { gm().PlayLevel(level); });
  }
};

TEST_F(LevelLoad, TilesLeftInTheTrayKeepTheirPlacesAndTheNewOnesFollow) {
  bootIntoLevel(scenarioResources(), 1);
  ASSERT_EQ(tray().childCount(), 3);
  // Slots lie 2 apart, starting at -1: the three tiles stand at x = -1, 1 and 3.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(tray().child(k).localPosition(), (Vec3{2.0f * k - 1, 0, 0}));
  ASSERT_TRUE(load(2));
  // The old tiles are still children until the next frame, so the new ones take slots 3 to 5, at x
  // = 5, 7 and 9. After that frame three are left.
  ASSERT_EQ(tray().childCount(), 6);
  for (int k = 3; k < 6; ++k) EXPECT_EQ(tray().child(k).localPosition().x, float(2 * k - 1));
  host.frames(1);
  EXPECT_EQ(tray().childCount(), 3);
}

TEST_F(LevelLoad, TheNewBoardIsCountedHalfASecondAfterTheLoad) {
  bootIntoLevel(scenarioResources(), 1);
  ASSERT_EQ(handler().GridSlotsCount, 11);
  ASSERT_TRUE(load(2));
  // Samples on both sides of the half second, at 0.45 and 0.55. The levels have 11 and 12 cells,
  // so an old count cannot pass for the new one.
  host.run(0.45);
  EXPECT_EQ(handler().GridSlotsCount, 11) << "counted before its half second";
  host.run(0.1);
  EXPECT_EQ(handler().GridSlotsCount, 12);
}

TEST_F(LevelLoad, ALevelWithoutTilesShowsItsBoardAndSaysSoOnce) {
  // Level 2 has an entry here with an empty tile list, which is milder than no entry at all: the
  // load goes through and logs one error.
  bootIntoLevel(writeResources(kScenarioLevels, R"([{"levelNo":1,"Tiles":[]},)"
                                                R"({"levelNo":2,"Tiles":[]}])"),
                2);
  EXPECT_EQ(board().childCount(), 12);
  EXPECT_EQ(tray().childCount(), 0);
  ASSERT_EQ(logged.errorCount(), 1) << logged.text();
  EXPECT_NE(logged.text().find("level 2 has no tiles"), std::string::npos) << logged.text();
}

struct LoadFault {
  const char* name;
  const char* levels;
  const char* solutions;
  int level;
  // These three describe what is left a second after the failed load, once replaced objects are
  // gone and any pending count has been made.
  bool boardBuilt;
  bool trayRefilled;
  int boardCount;  // the pointer handler's count of board cells a second later
};

void PrintTo(const LoadFault& c, std::ostream* os) {
  *os << c.name;
}

std::string faultName(const ::testing::TestParamInfo<LoadFault>& info) {
  return info.param.name;
}

class LoadingFault : public GameFixture, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(LoadingFault, LogsOneErrorEndsWhereItMustAndTheGameKeepsRunning) {
  const LoadFault& c = GetParam();
  bootIntoLevel(scenarioResources(), 1);
  writeResources(c.levels, c.solutions);
  gm().RestartCurrentLevel();  // a fresh scene reads the changed files
  host.run(0.7);
  // Drops whatever the reload with the changed files logged, so the single error expected below is
  // the failed load's own.
  logged.clear();
  gm().currentlevel = 1;
  ASSERT_FALSE(engine().scene().guard(nullptr, "level button", [&] { gm().PlayLevel(c.level); }));
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
  // Must run before the next frame. Tiles being destroyed are skipped but still hold their sibling
  // indexes, and the new tiles were placed by those: behind one old tile, the first new one has
  // index 1 and x = 1.
  for (SceneObject* tile : tray().children()) {
    if (tile->destroying()) continue;
    EXPECT_EQ(tile->localPosition().x, 2.0f * tile->siblingIndex() - 1) << "not in its slot";
  }
  host.run(1);
  EXPECT_EQ(board().childCount() > 0, c.boardBuilt);
  EXPECT_EQ(tray().childCount() > 0, c.trayRefilled);
  EXPECT_EQ(handler().GridSlotsCount, c.boardCount);
  // Still one error after a second of play: the half-finished load causes no further faults.
  EXPECT_EQ(logged.errorCount(), 1) << logged.text();
}

// Without a layout no board is built and the count stays at 2, from the two-cell level 1 before
// it. With a solution table that ends at level 1 the 12-cell board stands but the tray is empty.
// With a bad colour on the third tile the board is built and counted, and the tray is not left
// empty.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoadingFault,
    ::testing::Values(
        LoadFault{"LevelWithoutALayout", R"({"1":[[0,1]]})", kScenarioSolutions, 2, false, true, 2},
        LoadFault{
            "LevelBeyondTheSolutionTable", kScenarioLevels,
            R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]}])",
            2, true, false, 12},
        LoadFault{
            "ABadColourHalfWayThroughTheTiles", kScenarioLevels,
            R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]},)"
            R"({"levelNo":2,"Tiles":[{"color":1,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]},)"
            R"({"color":2,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]},)"
            R"({"color":12,"HintXPos":0,"HintYPos":0,"InitRot":0,"coord":[[0]]}]}])",
            2, true, true, 12}),
    faultName);

}  // namespace
}  // namespace trigon::testing
