// The screens of the real game driven through the pointer: the launch, the reloads that hand
// over to the stage or back into a level, and what must survive them exactly once.
#include <cmath>

#include "analytics/attribution_client.h"
#include "game/celebration.h"
#include "game/dont_destroy.h"
#include "game/ui_manager.h"
#include "interaction/pick_and_drop.h"
#include "platform/draw/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"
#include "tests/scenes/screen_fixture.h"

namespace trigon::testing {
namespace {

// Plays the game through its own buttons and checks what a scene reload keeps and what it
// replaces. Taps move between screens, and the results are read back from the scene, the
// preference store, the log and the recorded sounds. A wish that has to outlive a reload, such as
// the level to reopen, travels as a preference key, which must read 0 again once it has been acted
// on. Scene objects are built anew by a reload, so a reference taken before one has to be fetched
// again after it; the sound player is the exception.
class ScreenFlow : public ScreenFixture {
 protected:
  // Opens a level from the stage with the level's button, as the player does.
  void openLevelFromStage(int level) {
    // Works from the menu or the stage, and the level must be unlocked: a stored "Completed" of 10
    // opens level 11. A failed ASSERT returns from this helper alone, so the calling test runs on.
    if (shown("Menu")) tap("Canvas/Menu/StartButton");
    ASSERT_TRUE(shown("Stage"));
    auto& view = *get("Canvas/Stage/LevelScroll").getComponent<ScrollView>();
    SceneObject& button = get("Canvas/Stage/LevelScroll/Content/" + std::to_string(level));
    // Bring the button's row to the middle of the view.
    const float rowBelowTop =
        view.object().position().y + view.viewHeight() / 2 - button.position().y;
    // rowBelowTop is the button's distance under the view's top edge, with y growing upwards. For
    // a view 1200 high at y 0, a button at y -900 gives 0 + 600 + 900 = 1500, so the offset grows
    // by 1500 - 600 = 900 and the row lands in the middle.
    view.setScrollOffset(view.scrollOffset() + rowBelowTop - view.viewHeight() / 2);
    // tap() reads the button's position at the moment it is called, so the scroll gets its frames
    // first.
    host.frames(2);
    tap("Canvas/Stage/LevelScroll/Content/" + std::to_string(level));
    ASSERT_TRUE(shown("Game"));
    ASSERT_EQ(gm().currentlevel, level);
  }
  float ratePanelX() { return get("Canvas/Game/Panels/RatePanel").localPosition().x; }
  // Counts matching objects in the whole tree, hidden ones included. An object being destroyed is
  // not counted itself, but the walk still goes through its children. The walk is a std::function
  // so that the lambda can call itself.
  int countInScene(const std::function<bool(const SceneObject&)>& what) {
    int n = 0;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
      if (!o.destroying() && what(o)) ++n;
      for (SceneObject* c : o.children()) walk(*c);
    };
    for (SceneObject* r : engine().scene().roots()) walk(*r);
    return n;
  }
};

TEST_F(ScreenFlow, LaunchShowsTheSplashForHalfASecondThenTheMenuWithAPulsingStart) {
  launch();
  EXPECT_EQ(engine().activeSceneIndex(), 0);
  EXPECT_TRUE(shown("Splash"));
  // launch() has already run one frame, so 0.45 s more still falls short of the half second; the
  // wait after it leaves 0.1 s for the change of scene.
  host.run(0.45);
  EXPECT_EQ(engine().activeSceneIndex(), 0) << "the splash left too early";
  ASSERT_TRUE(runUntil([&] { return engine().activeSceneIndex() == 1; }, 0.1));
  const double mainAt = engine().time();
  EXPECT_NEAR(mainAt, 0.5, 0.04);
  EXPECT_TRUE(shown("Menu"));
  EXPECT_FALSE(shown("Stage"));
  EXPECT_FALSE(shown("Game"));

  // The start control grows to 1.1 times its size in 0.5 s, shrinks back, and goes on.
  SceneObject& start = get("Canvas/Menu/StartButton");
  // Runs up to a moment counted from the main scene's start, not for a length of time, so frame
  // rounding does not add up between samples. The moments must be asked for in rising order.
  auto scaleAt = [&](double afterMain) {
    host.run(mainAt + afterMain - engine().time());
    return start.localScale().x;
  };
  // One pulse lasts 1 s: halfway up at 0.25 s the scale is 1 + 0.1 / 2 = 1.05, and 1.5 s falls at
  // the same point of the second pulse as 0.5 s does of the first.
  EXPECT_NEAR(scaleAt(0.25), 1.05f, 0.01f);
  EXPECT_NEAR(scaleAt(0.5), 1.1f, 0.01f);
  EXPECT_NEAR(scaleAt(0.75), 1.05f, 0.01f);
  EXPECT_NEAR(scaleAt(1.0), 1.0f, 0.01f);
  EXPECT_NEAR(scaleAt(1.5), 1.1f, 0.01f);
  EXPECT_NEAR(scaleAt(2.0), 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(start.localScale().y, start.localScale().x);
}

// Whichever screen was shown before, showing one leaves exactly it and its background on screen.
TEST_F(ScreenFlow, ShowingAScreenHidesEveryOtherScreenAndBackground) {
  launchToMenu();
  UIManager& screens = *get("GameSystems").getComponent<UIManager>();
  struct Case {
    Screen screen;
    const char* name;
    const char* background;
  };
  const Case cases[] = {{Screen::Menu, "Menu", "MenuBackground"},
                        {Screen::Stage, "Stage", "MenuBackground"},
                        {Screen::Game, "Game", "GameBackground"}};
  // Nine pairs, a screen followed by itself among them. No frame runs between the two calls, so
  // the second has to undo the first directly. Game then Stage, for example, must leave just Stage
  // and MenuBackground.
  for (const Case& before : cases)
    for (const Case& after : cases) {
      screens.showScreen(before.screen);
      screens.showScreen(after.screen);
      host.frames(1);
      for (const char* part : {"Menu", "Stage", "Game", "MenuBackground", "GameBackground"}) {
        const bool expected =
            std::string_view(part) == after.name || part == std::string_view(after.background);
        EXPECT_EQ(shown(part), expected)
            << part << " after " << before.name << " then " << after.name;
      }
    }
}

TEST_F(ScreenFlow, ReloadOnLevelElevenComesBackIntoElevenWithoutTheRatePanelAndClearsTheKey) {
  prefs().setInt("Completed", 10);
  launchToMenu();
  openLevelFromStage(11);
  // The panel's resting place off screen, which later checks compare with; 0 is its place once it
  // has slid in.
  const float restX = ratePanelX();
  host.run(1.0);
  EXPECT_FLOAT_EQ(ratePanelX(), restX) << "the scene's first load showed the rate panel";
  // A second load of level 11 in the same scene asks for a rating (in a build with a store page).
  gm().storeUrl = "https://store.example/trigon";
  gm().PlayLevel(11);
  host.run(1.0);
  ASSERT_NEAR(ratePanelX(), 0, 1);

  tap("Canvas/Game/ReloadButton");
  // The reload replaces the controller, so Instance is tested before the screen is looked at.
  ASSERT_TRUE(runUntil([&] { return GameManager::Instance && shown("Game"); }, 1));
  host.run(1.0);
  EXPECT_EQ(gm().currentlevel, 11);
  EXPECT_EQ(get("Canvas/Game/LevelCaption").getComponent<TextLabel>()->text, "Level 11");
  EXPECT_FALSE(shown("Menu"));
  EXPECT_FALSE(shown("Stage"));
  EXPECT_FLOAT_EQ(ratePanelX(), restX) << "the rate panel came in after the reload";
  EXPECT_EQ(prefs().getInt("Restart"), 0);

  // The key was acted on once: going home opens the menu, not level 11 again.
  tap("Canvas/Game/HomeButton");
  host.frames(3);
  EXPECT_TRUE(shown("Menu"));
  EXPECT_FALSE(shown("Game"));
}

TEST_F(ScreenFlow, TheStoredDiamondsShowOnTheCounterFromTheFirstFrame) {
  prefs().setInt("DiamonEarned", 12);
  launchToMenu();
  openLevelFromStage(1);
  auto* label = gm().celebration->diamondUICounterPos->getComponentInChildren<TextLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "12");
}

TEST_F(ScreenFlow, AReopenedLevelThatCannotLoadIsLoggedAndNotReopenedAtTheNextStart) {
  // No level 200 can be loaded, so the start meets a wish it cannot carry out. The key must be
  // cleared all the same, or every later start would fail on it again. launch() is used because
  // launchToMenu() would insist on the menu, which this test does not claim.
  prefs().setInt("Restart", 200);
  prefs().setInt("DiamonEarned", 12);
  launch();
  ASSERT_TRUE(runUntil([&] { return engine().activeSceneIndex() == 1; }, 2));
  host.frames(2);
  EXPECT_GE(logged.errorCount(), 1);
  EXPECT_TRUE(logged.contains("200")) << logged.text();
  EXPECT_EQ(prefs().getInt("Restart"), 0);
  // The rest of the start still ran.
  EXPECT_EQ(gm().celebration->diamondUICounterPos->getComponentInChildren<TextLabel>(true)->text,
            "12");
}

TEST_F(ScreenFlow, TheStageButtonOpensTheStageAfterTheReloadOnlyOnce) {
  launchToMenu();
  openLevelFromStage(1);
  tap("Canvas/Game/StageButton");
  host.frames(2);
  EXPECT_TRUE(shown("Stage"));
  EXPECT_FALSE(shown("Menu"));
  EXPECT_FALSE(shown("Game"));
  // The key is spent as the stage opens; were it left set, the trip home below would end on the
  // stage instead of the menu.
  EXPECT_EQ(prefs().getInt("Selection"), 0);

  openLevelFromStage(1);
  tap("Canvas/Game/HomeButton");
  host.frames(2);
  EXPECT_TRUE(shown("Menu"));
  EXPECT_FALSE(shown("Stage"));
}

TEST_F(ScreenFlow, ManyReloadsKeepOneSoundPlayerAndTheMusicStartedOnce) {
  launchToMenu();
  const SceneObject* player = at("SoundPlayer");
  ASSERT_NE(player, nullptr);
  // Reload, Stage and Home each reload the scene, so three rounds make nine reloads.
  for (int round = 0; round < 3; ++round) {
    openLevelFromStage(1);
    tap("Canvas/Game/ReloadButton");
    host.frames(2);
    tap("Canvas/Game/StageButton");
    host.frames(2);
    openLevelFromStage(1);
    tap("Canvas/Game/HomeButton");
    host.frames(2);
    ASSERT_TRUE(shown("Menu"));
  }
  // Counting by component and then by name finds a second player even if it lacks one of the two
  // marks.
  EXPECT_EQ(
      countInScene([](const SceneObject& o) { return o.getComponent<DontDestroy>() != nullptr; }),
      1);
  EXPECT_EQ(countInScene([](const SceneObject& o) { return o.name() == "SoundPlayer"; }), 1);
  EXPECT_EQ(at("SoundPlayer"), player) << "the sound player was built anew";
  EXPECT_EQ(musicStarted(), 1);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(ScreenFlow, ALockedLevelButtonIgnoresAPressWithoutAClick) {
  launchToMenu();
  tap("Canvas/Menu/StartButton");
  ASSERT_TRUE(shown("Stage"));
  // Taken after the start press, so that press's own click is already in the count.
  const int clicks = effectsStarted("click");
  tap("Canvas/Stage/LevelScroll/Content/2");
  host.frames(2);
  EXPECT_TRUE(shown("Stage"));
  EXPECT_FALSE(shown("Game"));
  // Counts effects of every clip against the earlier clicks, so any sound from the locked button
  // fails, not just a click.
  EXPECT_EQ(effectsStarted(), clicks) << "a locked level made a sound";

  tap("Canvas/Stage/LevelScroll/Content/1");
  EXPECT_TRUE(shown("Game"));
  EXPECT_EQ(effectsStarted("click"), clicks + 1);
}

TEST_F(ScreenFlow, OnlyTheFirstStartPressReportsTheFirstPlay) {
  launchToMenu();
  // Looks the client up on each call, because a reload brings a new one with an empty event list.
  // That is why the last check expects 0 and not 1.
  auto firstPlays = [&] {
    int n = 0;
    for (const AttributionEvent& e : get("GameSystems").getComponent<AttributionClient>()->events())
      if (e.name == "First_time_Gameplay") ++n;
    return n;
  };
  EXPECT_EQ(firstPlays(), 0);
  tap("Canvas/Menu/StartButton");
  EXPECT_EQ(firstPlays(), 1);
  // Back to the menu inside the same scene, and again after a reload of the scene.
  tap("Canvas/Stage/BackButton");
  ASSERT_TRUE(shown("Menu"));
  tap("Canvas/Menu/StartButton");
  EXPECT_EQ(firstPlays(), 1);
  openLevelFromStage(1);
  tap("Canvas/Game/HomeButton");
  host.frames(2);
  tap("Canvas/Menu/StartButton");
  ASSERT_TRUE(shown("Stage"));
  EXPECT_EQ(firstPlays(), 0) << "the fresh scene's client reported the first play again";
}

TEST_F(ScreenFlow, ChoosingBackgroundTwoHidesTheNumberedOnesLeavesOthersAndLastsAReload) {
  launchToMenu();
  openLevelFromStage(1);
  SceneObject& backgrounds = get("Canvas/GameBackground/GameBackgrounds");
  SceneObject& glow = engine().scene().create("Glow", &backgrounds);
  // Includes Glow, which was added last: with a count of 5 the numbered backgrounds are children 0
  // to 3, and the loop below stops before Glow.
  const int count = backgrounds.childCount();
  ASSERT_GE(count, 5) << "at least four backgrounds and the extra child";

  tap("Canvas/Game/BackgroundButton");
  host.run(1.2);
  tap("Canvas/Game/BackgroundSelector/Choice 2");
  for (int i = 0; i < count - 1; ++i)
    EXPECT_EQ(backgrounds.child(i).activeSelf(), i == 2) << "background " << i;
  EXPECT_TRUE(glow.activeSelf()) << "a child not named by a number was hidden";
  EXPECT_EQ(prefs().getInt("Background"), 2);

  tap("Canvas/Game/BackgroundSelector/Done");
  host.run(1.2);
  tap("Canvas/Game/HomeButton");
  host.frames(2);
  openLevelFromStage(1);
  // The reload destroyed the old backgrounds and Glow with them, so this loop covers every child.
  SceneObject& fresh = get("Canvas/GameBackground/GameBackgrounds");
  for (int i = 0; i < fresh.childCount(); ++i)
    EXPECT_EQ(fresh.child(i).activeSelf(), i == 2) << "background " << i << " after the reload";
}

TEST_F(ScreenFlow, TheOpenBackgroundSelectorKeepsPressesFromTheButtonsBeneath) {
  launchToMenu();
  openLevelFromStage(1);
  // Noted while the button is uncovered, so the same point can be pressed with the selector open
  // and again once it is closed. The second press shows that the point really reaches the button.
  const Vec2 reload = get("Canvas/Game/ReloadButton").position().xy();
  tap("Canvas/Game/BackgroundButton");
  host.run(1.2);
  // By serial: a reloaded controller may well live at the old one's address.
  const uint64_t before = gm().serial();
  tapCanvas(reload);
  host.frames(2);
  EXPECT_EQ(gm().serial(), before) << "the press fell through to the reload";
  EXPECT_EQ(prefs().getInt("Restart"), 0);

  tap("Canvas/Game/BackgroundSelector/Done");
  host.run(1.2);
  tapCanvas(reload);
  host.frames(3);
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_NE(gm().serial(), before) << "the closed selector still took the press";
}

// The stage is rebuilt each time it shows: inside one scene (back to the menu and start
// again) and after the reloads that come back from a level.
TEST_F(ScreenFlow, TheOpenBackgroundSelectorKeepsPressesFromTheTrayTilesBeneath) {
  launchToMenu();
  openLevelFromStage(1);
  tap("Canvas/Game/BackgroundButton");
  host.run(1.2);
  SceneObject& tile = gm().TileBackground->child(0);
  const Vec3 rest = tile.position();
  const Vec2 from = engine().camera().worldToScreen(rest.xy());
  host.press(from);
  host.frames(1);
  // Five steps up and to the left add up to (-100, -200), the point of release, since screen y
  // grows downwards.
  for (int i = 1; i <= 5; ++i) {
    host.move(from + Vec2{-20.0f * float(i), -40.0f * float(i)});
    host.frames(1);
  }
  // Checked while the pointer is still down, before the release could end a drag.
  EXPECT_FALSE(PickAndDrop::Instance->Picked) << "a tile hidden by the sheet was taken";
  host.release(from + Vec2{-100, -200});
  host.frames(2);
  EXPECT_EQ(tile.position(), rest);
}

TEST_F(ScreenFlow, EveryShowingOfTheStageHasOneHundredButtonsAndTheSameHeight) {
  prefs().setInt("Completed", 3);
  launchToMenu();
  struct Way {
    const char* name;
    std::function<void()> backToStage;
  };
  const Way ways[] = {
      {"menu and start",
       [&] {
         tap("Canvas/Stage/BackButton");
         tap("Canvas/Menu/StartButton");
       }},
      {"a level and its stage button",
       [&] {
         openLevelFromStage(2);
         tap("Canvas/Game/StageButton");
         host.frames(2);
       }},
  };
  tap("Canvas/Menu/StartButton");
  auto content = [&]() -> SceneObject& { return get("Canvas/Stage/LevelScroll/Content"); };
  // Buttons of an earlier showing may still be listed while they are being destroyed, so those are
  // left out.
  auto liveButtons = [&] {
    int n = 0;
    for (SceneObject* c : content().children()) n += c->destroying() ? 0 : 1;
    return n;
  };
  // Height at the first showing, opened by the tap above; the loops therefore count on from 2.
  const float height = content().getComponent<RectSize>()->size.y;
  for (const Way& way : ways)
    for (int showing = 2; showing <= 4; ++showing) {
      way.backToStage();
      host.frames(1);
      ASSERT_TRUE(shown("Stage")) << way.name;
      EXPECT_EQ(liveButtons(), 100) << way.name << ", showing " << showing;
      EXPECT_FLOAT_EQ(content().getComponent<RectSize>()->size.y, height)
          << way.name << ", showing " << showing;
      // Order matters too: level 1 is child 0 and level 100 is child 99.
      for (int level = 1; level <= 100; ++level)
        ASSERT_EQ(content().child(level - 1).name(), std::to_string(level));
    }
}

}  // namespace
}  // namespace trigon::testing
