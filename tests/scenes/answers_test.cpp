// Every press answers: a locked level shakes and says which level opens it, under locks the
// numbers still show, and the menu's first control says where Continue leads.
#include "game/ui_manager.h"
#include "platform/draw/picture.h"
#include "tests/scenes/screen_fixture.h"

namespace trigon::testing {
namespace {

// Checks what the player is told after a press or on opening the menu, using the real screens
// started from a stored "Completed" value. One test taps a locked level and follows the shake, the
// note and their end. The parameterised one compares the order and captions of the menu's controls
// for several stages of progress.
class Answers : public ScreenFixture {};

// Text of a label found in the object or below it, or an empty string when there is none.
std::string caption(SceneObject& o) {
  auto* label = o.getComponentInChildren<TextLabel>(true);
  return label ? label->text : "";
}

TEST_F(Answers, ALockedLevelShakesAndSaysWhichLevelOpensItThenTheNoteGoes) {
  // Six levels done opens level 7, so level 12 is still locked and needs level 11 first.
  prefs().setInt("Completed", 6);
  launchToMenu();
  tap("Canvas/Menu/StartButton");
  ASSERT_TRUE(shown("Stage"));
  SceneObject& locked = get("Canvas/Stage/LevelScroll/Content/12");
  SceneObject& lock = locked.child(1);
  ASSERT_TRUE(lock.shown());
  EXPECT_EQ(caption(lock), "12") << "the number shows under the lock";
  // Read after the menu tap, so that only sounds from the tap on the lock can change it.
  const int sounds = effectsStarted();
  tap("Canvas/Stage/LevelScroll/Content/12");
  EXPECT_TRUE(shown("Stage"));
  EXPECT_TRUE(shown("LockNote"));
  EXPECT_EQ(caption(get("Canvas/Stage/LockNote")), "Finish level 11 to open level 12");
  EXPECT_EQ(effectsStarted(), sounds) << "a lock stays silent";
  bool moved = false;
  // Looks at 20 frames in turn, because a shake passes through zero and a single sample could miss
  // it.
  for (int i = 0; i < 20; ++i) {
    host.frames(1);
    moved = moved || lock.localPosition().x != 0;
  }
  EXPECT_TRUE(moved) << "the lock did not shake";
  host.run(3);
  EXPECT_EQ(lock.localPosition().x, 0) << "the lock comes to rest where it was";
  EXPECT_FALSE(shown("LockNote"));
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

struct MenuCase {
  int completed;
  int continues;  // the level Continue names; 0: no Continue
};
// GoogleTest calls this to describe the parameter when a case fails.
void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << "Completed " << c.completed;
}

class MenuOrder : public ScreenFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuOrder, ContinueLeadsTheMenuNamingItsLevelOnceALevelIsCompleted) {
  const MenuCase c = GetParam();
  prefs().setInt("Completed", c.completed);
  launchToMenu();
  // Taken before the early return, since both outcomes compare against Play's place.
  const Vec3 play = get("Canvas/Menu/StartButton").position();
  EXPECT_TRUE(shown("StartButton")) << "Play stays";
  if (c.continues == 0) {
    EXPECT_FALSE(shown("ContinueButton"));
    EXPECT_EQ(play.y, UIManager::kPlayFirst.y) << "Play is the first control";
    return;
  }
  SceneObject& resume = get("Canvas/Menu/ContinueButton");
  EXPECT_TRUE(resume.shown());
  EXPECT_GT(resume.position().y, play.y) << "Continue stands above Play";
  EXPECT_EQ(caption(resume), "Continue · Level " + std::to_string(c.continues));
  tap("Canvas/Menu/ContinueButton");
  EXPECT_EQ(gm().currentlevel, c.continues);
}

// No progress gives no Continue, 4 leads to 5, and 100 names 100 again instead of 101.
INSTANTIATE_TEST_SUITE_P(Progress, MenuOrder,
                         ::testing::Values(MenuCase{0, 0}, MenuCase{4, 5}, MenuCase{100, 100}));

}  // namespace
}  // namespace trigon::testing
