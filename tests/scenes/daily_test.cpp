// The daily puzzle from the menu: it opens on the game screen, plays like any level, pays no
// diamonds and leaves "Completed" alone, and the menu then shows it solved with the streak.
#include "game/ui_manager.h"
#include "level/puzzle/geometry.h"
#include "platform/draw/picture.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon::testing {
namespace {

class DailyFromTheMenu : public ScreenFixture {
 protected:
  DailyFromTheMenu() {
    engine().services().localDate = [this] { return today; };
  }
  std::string statusLine() {
    return get("Canvas/Menu/DailyStatus").getComponent<TextLabel>()->text;
  }
  CalendarDate today{2027, 3, 1};
};

// Plays the daily on screen to its end; before the last tile `beforeLastTile` runs.
void solveTheDaily(HeadlessHost& host, const std::function<void()>& beforeLastTile = {}) {
  GameManager& gm = *GameManager::Instance;
  Engine& engine = host.engine();
  const LevelInPlay level = levelInPlay();
  ASSERT_GE(level.tiles.size(), 5u);
  ASSERT_LE(level.tiles.size(), 7u);
  ASSERT_EQ(level.places.size(), level.tiles.size());
  for (size_t i = 0; i < level.tiles.size(); ++i) {
    if (i + 1 == level.tiles.size() && beforeLastTile) beforeLastTile();
    // Tiles past the screen's edge are brought in by scrolling the tray, as a player does.
    SceneObject* tile = tileOfColour(*gm.TileBackground, level.tiles[i].color);
    ASSERT_NE(tile, nullptr);
    const RectF view = engine.camera().visibleWorld();
    while (tile->position().x > view.x + view.w - 1.1f) {
      const Vec2 from{view.x + view.w / 2 + 1.5f, geometry::kTrayY - 0.5f};
      host.drag(engine.camera().worldToScreen(from),
                engine.camera().worldToScreen(from - Vec2{3, 0}), 10);
      host.run(0.4);
    }
    dragTileToItsPlace(host, level, i);
    host.run(0.6);
  }
  ASSERT_TRUE(host.runUntil([&] { return std::abs(gm.CompletedPanel->localPosition().x) < 1; }, 9));
}

TEST_F(DailyFromTheMenu, APuzzleFinishedAfterMidnightCountsForTheDayItWasOpenedOn) {
  prefs().setInt("DailySolved", CalendarDate{2027, 2, 28}.key());
  prefs().setInt("DailyStreak", 4);
  launchToMenu();
  tap("Canvas/Menu/DailyButton");
  ASSERT_TRUE(gm().playingExtra());
  host.run(0.6);
  solveTheDaily(host, [&] { today = CalendarDate{2027, 3, 2}; });
  EXPECT_EQ(prefs().getInt("DailySolved"), (CalendarDate{2027, 3, 1}.key()));
  EXPECT_EQ(prefs().getInt("DailyStreak"), 5);
  EXPECT_EQ(prefs().getInt("KeptDailyLevel"), 0);
}

TEST_F(DailyFromTheMenu, ThePuzzlePlaysToItsEndWithoutRewardsAndTheMenuShowsTheStreak) {
  prefs().setInt("Completed", 6);
  prefs().setInt("DailySolved", CalendarDate{2027, 2, 28}.key());  // yesterday's was solved
  prefs().setInt("DailyStreak", 4);
  launchToMenu();
  // The day's puzzle is a gentle one (W+ 1.5): one mark of three.
  EXPECT_EQ(statusLine(), "\u25B2\u25B3\u25B3  Streak 4 days - keep it going");

  tap("Canvas/Menu/DailyButton");
  ASSERT_TRUE(shown("Game"));
  EXPECT_FALSE(shown("Menu")) << "the menu must not stay drawn over the puzzle";
  ASSERT_TRUE(gm().playingExtra());
  EXPECT_EQ(gm().levelText->text, "Daily puzzle");
  host.run(0.6);
  const int diamonds = prefs().getInt("DiamonEarned");
  solveTheDaily(host);
  host.run(3);
  EXPECT_EQ(prefs().getInt("DiamonEarned"), diamonds) << "the daily pays no diamonds";
  EXPECT_EQ(prefs().getInt("Completed"), 6);
  EXPECT_EQ(prefs().getInt("DailySolved"), today.key());
  EXPECT_EQ(prefs().getInt("DailyStreak"), 5);

  tap("Canvas/Game/CompletedPanel/NextButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3)) << "after the daily comes the menu";
  host.frames(2);
  EXPECT_EQ(statusLine(), "\u25B2\u25B3\u25B3  Solved today - streak 5 days");
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// The day's puzzle is kept like a level, under keys of its own: the tiles placed come back
// when it is opened again, and the level the player is on stays kept meanwhile.
TEST_F(DailyFromTheMenu, TheTilesPlacedOnTheDailyComeBackAndTheKeptLevelStays) {
  prefs().setInt("Completed", 11);
  launchToMenu();
  tap("Canvas/Menu/ContinueButton");
  host.run(0.6);
  dragTileToItsPlace(host, levelInPlay(), 0);
  ASSERT_EQ(prefs().getInt("KeptLevel"), 12);
  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));

  tap("Canvas/Menu/DailyButton");
  host.run(0.6);
  const LevelInPlay daily = levelInPlay();
  dragTileToItsPlace(host, daily, 0);
  EXPECT_EQ(prefs().getInt("KeptDailyLevel"), today.key());
  EXPECT_EQ(prefs().getInt("KeptLevel"), 12) << "the daily leaves level 12 kept";
  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));
  tap("Canvas/Menu/DailyButton");
  host.run(0.6);
  EXPECT_NE(tileOfColour(*gm().gridTilesBG, daily.tiles[0].color), nullptr);
  EXPECT_EQ(tileOfColour(*gm().TileBackground, daily.tiles[0].color), nullptr);

  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));
  tap("Canvas/Menu/ContinueButton");
  host.run(0.6);
  EXPECT_EQ(gm().gridTilesBG->childCount(), 1) << "level 12 comes back with its tile";
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(DailyFromTheMenu, TheDailyStandsAloneInTheMiddleBeforeAnyLevelIsCompleted) {
  launchToMenu();
  EXPECT_FALSE(shown("ContinueButton"));
  EXPECT_FLOAT_EQ(get("Canvas/Menu/DailyButton").localPosition().x, 0);
  EXPECT_EQ(statusLine(), "\u25B2\u25B3\u25B3  A new puzzle every day");
}

// The marks follow the day's puzzle: two of three on a day whose puzzle takes a person two and
// a half guesses back (W+ 2.5), and the line changes with the date.
TEST_F(DailyFromTheMenu, TheDailyLineMarksHowHardTodaysPuzzleIs) {
  today = {2027, 1, 7};
  launchToMenu();
  EXPECT_EQ(statusLine(), "\u25B2\u25B2\u25B3  A new puzzle every day");
  today = {2027, 3, 1};
  tap("Canvas/Menu/DailyButton");
  host.run(0.6);
  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));
  EXPECT_EQ(statusLine(), "\u25B2\u25B3\u25B3  A new puzzle every day");
}

}  // namespace
}  // namespace trigon::testing
