// The daily puzzle from the menu: it opens on the game screen, plays like any level, pays no
// diamonds and leaves "Completed" alone, and the menu then shows it solved with the streak.
#include "game/daily_play.h"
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
  // The daily panel's seven days, oldest first: x solved, . not; each after its day letter.
  std::string week() {
    std::string marks;
    for (const DailyPlay::PanelParts::Day& d : gm().daily->Panel.days) {
      const SceneObject& tick = *d.mark->children().front();
      marks += d.letter->text + (tick.activeSelf() ? "x" : ".");
    }
    std::string solved;
    for (size_t i = 1; i < marks.size(); i += 2) solved += marks[i];
    letters = "";
    for (size_t i = 0; i < marks.size(); i += 2) letters += marks[i];
    return solved;
  }
  std::string letters;
  CalendarDate today{2027, 3, 1};
};

// Plays the daily on screen to its end; before the last tile `beforeLastTile` runs.
void solveTheDaily(HeadlessHost& host, const std::function<void()>& beforeLastTile = {}) {
  GameManager& gm = *GameManager::Instance;
  Engine& engine = host.engine();
  const SolvedLevel level = solvedLevel();
  ASSERT_GE(level.tiles.size(), 5u);
  ASSERT_LE(level.tiles.size(), 7u);
  ASSERT_EQ(level.places.size(), level.tiles.size());
  for (size_t i = 0; i < level.tiles.size(); ++i) {
    if (i + 1 == level.tiles.size() && beforeLastTile) beforeLastTile();
    // Tiles past the screen's edge are brought in by scrolling the tray, as a player does.
    SceneObject* tile = gm.trayTileOfColour(level.tiles[i].color);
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
  ASSERT_TRUE(host.runUntil([&] { return std::abs(gm.completePanel().localPosition().x) < 1; }, 9));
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

  // The daily's own panel, not the level-complete one.
  EXPECT_GT(std::abs(gm().CompletedPanel->localPosition().x), 1000.0f);
  EXPECT_EQ(&gm().completePanel(), gm().daily->Panel.panel.get());
  EXPECT_EQ(get("Canvas/Game/Panels/DailyPanel/Date").getComponent<TextLabel>()->text,
            "Daily puzzle · 2027-03-01");
  EXPECT_EQ(get("Canvas/Game/Panels/DailyPanel/Streak").getComponent<TextLabel>()->text,
            "Streak: 5 days");
  EXPECT_EQ(week(), "..xxxxx");
  tap("Canvas/Game/Panels/DailyPanel/MenuButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3)) << "after the daily comes the menu";
  EXPECT_GT(std::abs(gm().daily->Panel.panel->localPosition().x), 1000.0f) << "the panel went";
  host.frames(2);
  EXPECT_EQ(statusLine(), "\u25B2\u25B3\u25B3  Solved today - streak 5 days");
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

// The daily panel reads the record of days as stored: the streak and the week up to the
// puzzle's day (2027-03-01, a Monday).
TEST_F(DailyFromTheMenu, TheDailyPanelShowsTheStreakAndTheWeekAsStored) {
  struct History {
    const char* what;
    int solvedKey;  // "DailySolved"
    int streak;     // "DailyStreak"
    int days;       // "DailyDays"; 0: a store from before it was kept
    const char* streakLine;
    const char* week;
  };
  const History cases[] = {
      {"nothing stored", 0, 0, 0, "Streak: none yet", "......."},
      {"today, one day", 20270301, 1, 0b1, "Streak: 1 day", "......x"},
      {"a run to today with gaps before", 20270301, 2, 0b1010011, "Streak: 2 days", "x.x..xx"},
      {"yesterday, before the record of days", 20270228, 3, 0, "Streak: 3 days", "...xxx."},
      {"six days ago: the streak is over", 20270223, 5, 0b11111, "Streak: none yet", "x......"},
  };
  launchToMenu();
  tap("Canvas/Menu/DailyButton");
  ASSERT_TRUE(gm().playingExtra());
  for (const History& h : cases) {
    prefs().setInt("DailySolved", h.solvedKey);
    prefs().setInt("DailyStreak", h.streak);
    prefs().setInt("DailyDays", h.days);
    gm().daily->showPanel();
    EXPECT_EQ(get("Canvas/Game/Panels/DailyPanel/Streak").getComponent<TextLabel>()->text,
              h.streakLine)
        << h.what;
    EXPECT_EQ(week(), h.week) << h.what;
    EXPECT_EQ(letters, "TWTFSSM") << "the week ends on the puzzle's Monday";
  }
}

// The day's puzzle is kept like a level, under keys of its own: the tiles placed come back
// when it is opened again, and the level the player is on stays kept meanwhile.
TEST_F(DailyFromTheMenu, TheTilesPlacedOnTheDailyComeBackAndTheKeptLevelStays) {
  prefs().setInt("Completed", 11);
  launchToMenu();
  tap("Canvas/Menu/ContinueButton");
  host.run(0.6);
  dragTileToItsPlace(host, solvedLevel(), 0);
  ASSERT_EQ(prefs().getInt("KeptLevel"), 12);
  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));

  tap("Canvas/Menu/DailyButton");
  host.run(0.6);
  const SolvedLevel daily = solvedLevel();
  dragTileToItsPlace(host, daily, 0);
  EXPECT_EQ(prefs().getInt("KeptDailyLevel"), today.key());
  EXPECT_EQ(prefs().getInt("KeptLevel"), 12) << "the daily leaves level 12 kept";
  tap("Canvas/Game/HomeButton");
  ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 3));
  tap("Canvas/Menu/DailyButton");
  host.run(0.6);
  EXPECT_NE(gm().placedTileOfColour(daily.tiles[0].color), nullptr);
  EXPECT_EQ(gm().trayTileOfColour(daily.tiles[0].color), nullptr);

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
