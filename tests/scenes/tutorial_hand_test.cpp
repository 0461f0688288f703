// The ghost hand of the first two levels: it comes after a few idle seconds on a fresh level 1
// or 2, stops at a touch, is stored so it never comes back, and never shows elsewhere.
#include "game/tutorial_hand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scenes/game_setup.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon::testing {
namespace {

// Boots levels on a headless host, lets simulated time pass and checks when the tutorial hand
// shows, through its showing() flag and the integer stored under TutorialHand::kKey. play() must
// come before hand(), which looks the component up in the running scene on each call. The
// parameterized suite reuses both, but fills the store before it boots and expects the hand to
// stay away.
class Tutorial : public ScreenFixture {
 protected:
  Tutorial() : ScreenFixture(HeadlessConfig{1170, 2532}) {}
  void play(int level, bool daily = false) {
    GameSetup setup;
    setup.startLevel = level;
    setup.daily = daily;
    launch(setup);
    host.frames(1);
  }
  TutorialHand& hand() {
    TutorialHand* h = engine().scene().find("GameSystems")->getComponent<TutorialHand>();
    EXPECT_NE(h, nullptr);
    return *h;
  }
};

TEST_F(Tutorial, ComesAfterThreeIdleSecondsOnAFreshLevelOneAndStopsAtATouch) {
  play(1);
  // The two runs bracket the wait: nothing at 2.5 seconds, showing by 3.5, so the exact moment may
  // shift a little without breaking the test.
  host.run(2.5);
  EXPECT_FALSE(hand().showing()) << "not before about three seconds";
  host.run(1.0);
  ASSERT_TRUE(hand().showing());
  EXPECT_TRUE(engine().frame(0.016).wantsFrame) << "the hand moves, so the host keeps drawing";
  host.run(3.0);
  EXPECT_TRUE(hand().showing()) << "it loops until the player touches";

  host.tap({100, 1200});
  host.frames(2);
  EXPECT_FALSE(hand().showing());
  // Bit 0 stands for level 1; the mask leaves the other bits out of the check.
  EXPECT_EQ(prefs().getInt(TutorialHand::kKey) & 1, 1);
  host.run(5.0);
  EXPECT_FALSE(hand().showing()) << "stored: not again on this level";
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(Tutorial, ATouchBeforeItComesPutsTheWaitOffAgain) {
  play(2);
  host.run(2.0);
  host.tap({100, 1200});
  // Four seconds have now passed since the level opened but only two since the tap, so a wait
  // counted from the opening would fail here. The next 1.5 seconds make 3.5 since the tap.
  host.run(2.0);
  EXPECT_FALSE(hand().showing()) << "the idle time counts from the last touch";
  host.run(1.5);
  EXPECT_TRUE(hand().showing()) << "level 2 shows it too";
}

TEST_F(Tutorial, APlacedTileEndsTheShowingOfThatLevel) {
  play(1);
  const SolvedLevel l = solvedLevel();
  ASSERT_FALSE(l.places.empty());
  dragTileToItsPlace(host, l, 0);
  EXPECT_EQ(prefs().getInt(TutorialHand::kKey) & 1, 1) << "a player who moved a tile knows how";
  host.run(5.0);
  EXPECT_FALSE(hand().showing());
}

struct Never {
  const char* why;
  int level;  // 0: the daily puzzle
  // Bits of levels already shown: 1 is level 1 alone, 3 is levels 1 and 2.
  int stored;
};

class TutorialNever : public Tutorial, public ::testing::WithParamInterface<Never> {};

TEST_P(TutorialNever, IdleTimeShowsNoHand) {
  // Written before play(), so that the level already finds the value when it starts.
  prefs().setInt(TutorialHand::kKey, GetParam().stored);
  play(GetParam().level, GetParam().level == 0);
  host.run(6.0);
  EXPECT_FALSE(hand().showing()) << GetParam().why;
  EXPECT_FALSE(engine().frame(0.016).wantsFrame) << "an idle screen asks for no frames";
}

// The cases are named by index, 0 to 3, because test names can't hold the spaces and commas of the
// `why` texts.
INSTANTIATE_TEST_SUITE_P(Levels, TutorialNever,
                         ::testing::Values(Never{"level 1, stored as shown", 1, 1},
                                           Never{"level 2, stored as shown", 2, 3},
                                           Never{"a later level", 3, 0},
                                           Never{"the daily puzzle", 0, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

// The picture for docs/, written only when TRIGON_SCREENSHOT_DIR is set: the hand half way.
TEST_F(Tutorial, Screenshot) {
  const char* dir = std::getenv("TRIGON_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "TRIGON_SCREENSHOT_DIR is not set";
  play(1);
  host.run(3.0 + 1.05);
  ASSERT_TRUE(hand().showing());
  EXPECT_TRUE(host.screenshot(std::string(dir) + "/tutorial-hand.png"));
}

}  // namespace
}  // namespace trigon::testing
