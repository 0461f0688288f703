// The host's Back (the browser's history, the window's Escape) goes one screen back; Undo
// takes the placed tiles back to the tray one by one; a reloaded level shows no other frame.
#include "game/kept_level.h"
#include "game/ui_manager.h"
#include "interaction/pick_and_drop.h"
#include "platform/ui/button.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"

namespace trigon::testing {
namespace {

// Plays real levels through the screens and checks three ways of going back: the host's Back
// command, Undo, and reloading a level. openLevel() brings each test to a running level,
// solvedLevel() supplies the solution, and dragTileToItsPlace() places its tiles one by one. Undo
// is then compared with the tray, the board and the kept level in the preferences, which must
// agree after each step.
class BackAndUndo : public ScreenFixture {
 protected:
  // The configuration is a parameter so that a derived fixture can run on another screen size.
  BackAndUndo(HeadlessConfig config = {}) : ScreenFixture(config) {}
  void back() {
    engine().command(HostCommand::Back);
    host.frames(2);
  }
  // Name of the first of the three screens that is shown, or "none".
  std::string screen() {
    for (const char* s : {"Menu", "Stage", "Game"})
      if (shown(s)) return s;
    return "none";
  }
  // Reaches the level through Continue, which opens the one after "Completed". The level must be
  // at least 2, because with nothing completed the menu has no Continue.
  void openLevel(int level) {
    prefs().setInt("Completed", level - 1);
    launchToMenu();
    tap("Canvas/Menu/ContinueButton");
    ASSERT_EQ(gm().currentlevel, level);
    host.run(0.6);
  }
};

TEST_F(BackAndUndo, BackGoesFromTheGameScreenToTheStageAndThenToTheMenu) {
  openLevel(3);
  // The level was opened straight from the menu, yet the stage still counts as a step on the way
  // back.
  EXPECT_EQ(engine().backDepth(), 2);
  back();
  EXPECT_EQ(screen(), "Stage");
  EXPECT_EQ(engine().backDepth(), 1);
  back();
  EXPECT_EQ(screen(), "Menu");
  EXPECT_EQ(engine().backDepth(), 0) << "from the menu the host's Back leaves";
  back();
  EXPECT_EQ(screen(), "Menu") << "Back on the menu changes nothing in the game";
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(BackAndUndo, BackFromTheDailyPuzzleGoesStraightToTheMenu) {
  launchToMenu();
  tap("Canvas/Menu/DailyButton");
  ASSERT_TRUE(gm().playingExtra());
  EXPECT_EQ(engine().backDepth(), 1) << "the stage does not list the daily";
  back();
  EXPECT_EQ(screen(), "Menu");
  EXPECT_EQ(engine().backDepth(), 0);
}

TEST_F(BackAndUndo, UndoTakesTheTilesBackLastPlacedFirstAndKeepsTheStoredLevelInStep) {
  openLevel(11);  // four tiles or more
  const SolvedLevel level = solvedLevel();
  const size_t n = level.tiles.size();
  ASSERT_GE(n, 4u);
  Button& undo = *gm().UndoBtn;
  EXPECT_FALSE(undo.interactable) << "nothing to take back on a fresh level";
  // Leaves the last tile in the tray, because a full board would complete the level and end Undo.
  for (size_t i = 0; i + 1 < n; ++i) dragTileToItsPlace(host, level, i);
  ASSERT_EQ(gm().gridTilesBG->childCount(), int(n - 1));
  EXPECT_TRUE(undo.interactable);

  PickAndDrop& handler = *PickAndDrop::Instance;
  // Here left is both the index of the tile that goes back and the number that stay. With four
  // tiles, three are placed and left runs 2, 1, 0.
  for (int left = int(n) - 2; left >= 0; --left) {
    const int colourBack = level.tiles[size_t(left)].color;
    tap("Canvas/Game/UndoButton");
    host.run(0.3);
    EXPECT_NE(gm().trayTileOfColour(colourBack), nullptr)
        << "tile " << left << " is back in the tray";
    for (int i = 0; i < left; ++i)
      EXPECT_NE(gm().placedTileOfColour(level.tiles[size_t(i)].color), nullptr)
          << "tile " << i << " stays on the board";
    const std::optional<KeptLevel> kept = readKeptLevel(prefs());
    // After the last Undo there may be no kept level at all, which counts as zero tiles.
    EXPECT_EQ(kept ? int(kept->tiles.size()) : 0, left) << "the kept level follows the board";
    int cells = 0;
    // A tile's children are its cells, so the sum is the number of slots covered. The handler's
    // own count must match it, or the check for a full board would go wrong.
    for (SceneObject* t : gm().gridTilesBG->children()) cells += t->childCount();
    EXPECT_EQ(handler.TilesInSlotsCount, cells);
  }
  EXPECT_FALSE(undo.interactable);
  // Sent as a host command, not through the button, which is no longer interactable.
  engine().command(HostCommand::Undo);  // more presses than tiles do nothing
  host.frames(2);
  EXPECT_EQ(gm().gridTilesBG->childCount(), 0);

  // The fill check is not fooled by the tiles that came and went: the board completes only
  // when every tile lies on it again.
  for (size_t i = 0; i + 1 < n; ++i) dragTileToItsPlace(host, level, i);
  // Gives a completion triggered too early the time to show itself.
  host.run(1.2);
  EXPECT_FALSE(gm().completed);
  dragTileToItsPlace(host, level, n - 1);
  EXPECT_TRUE(gm().completed);
  engine().command(HostCommand::Undo);
  host.frames(2);
  EXPECT_EQ(gm().gridTilesBG->childCount(), int(n)) << "a full board is won; nothing goes back";
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(BackAndUndo, ATileMovedOnTheBoardIsTheNextToGoBack) {
  openLevel(11);
  const SolvedLevel level = solvedLevel();
  dragTileToItsPlace(host, level, 0);
  dragTileToItsPlace(host, level, 1);
  // Tile 0 taken off its place and put back: now it is the last placed.
  SceneObject* first = gm().placedTileOfColour(level.tiles[0].color);
  ASSERT_NE(first, nullptr);
  Camera& camera = engine().camera();
  const Vec2 at = camera.worldToScreen(first->position().xy());
  // Drags the tile 500 screen pixels off its place, so that placing it again makes it the newest
  // move.
  host.drag(at, at + Vec2{0, 500}, 8);
  host.run(0.3);
  dragTileToItsPlace(host, level, 0);
  engine().command(HostCommand::Undo);
  host.frames(2);
  // Tile 0 was placed first but moved last. Undo goes by the latest placement, so it returns and
  // tile 1 stays.
  EXPECT_NE(gm().trayTileOfColour(level.tiles[0].color), nullptr);
  EXPECT_NE(gm().placedTileOfColour(level.tiles[1].color), nullptr);
}

TEST_F(BackAndUndo, UndoGoesBackThroughTilesPutBackFromTheKeptLevel) {
  openLevel(11);
  const SolvedLevel level = solvedLevel();
  dragTileToItsPlace(host, level, 0);
  dragTileToItsPlace(host, level, 1);
  // Home and Continue: the level comes back as it was left.
  tap("Canvas/Game/HomeButton");
  tap("Canvas/Menu/ContinueButton");
  host.run(0.6);
  ASSERT_EQ(gm().gridTilesBG->childCount(), 2);
  engine().command(HostCommand::Undo);
  // Both commands are sent before a frame runs, and each must take back its own tile.
  engine().command(HostCommand::Undo);
  host.frames(2);
  EXPECT_EQ(gm().gridTilesBG->childCount(), 0);
  // With the board empty the stored entry itself must be gone, not just its list of tiles.
  EXPECT_FALSE(readKeptLevel(prefs()).has_value());
}

// A phone taller than the design shape: the bars stand at the screen's edges.
class TallScreen : public BackAndUndo {
 protected:
  TallScreen() : BackAndUndo(HeadlessConfig{1170, 2532}) {}
};

TEST_F(TallScreen, AReloadedLevelIsTheFirstFrameDrawnAfterTheReload) {
  openLevel(4);
  host.run(0.5);
  const Vec2 reload =
      engine().camera().canvasToScreen(get("Canvas/Game/ReloadButton").position().xy());
  // Position after the bars were fitted to the tall screen. A frame drawn before that fitting
  // would show the button elsewhere.
  const Vec3 bar = get("Canvas/Game/StageButton").localPosition();
  // Press and release are sent separately so that the frames after the release can be inspected
  // one by one.
  host.press(reload);
  host.frames(2);
  host.release(reload);
  bool loaded = false;
  for (int i = 0; i < 10; ++i) {
    host.frames(1);
    // The instance is tested before gm() is used, because during the reload there may be no game
    // manager yet.
    if (!loaded && engine().scene().find("GameSystems") && GameManager::Instance.get() != nullptr &&
        gm().currentlevel == 4 && shown("Game"))
      loaded = true;
    EXPECT_FALSE(shown("Menu")) << "frame " << i << " shows the menu";
    if (shown("Game")) {
      EXPECT_EQ(get("Canvas/Game/StageButton").localPosition(), bar) << "frame " << i;
      // Tiles left over from the old level would raise the sum above 2, and a level not yet filled
      // would leave it lower.
      EXPECT_EQ(gm().TileBackground->childCount() + gm().gridTilesBG->childCount(), 2)
          << "frame " << i;
    }
  }
  // Without this the loop could pass simply because the game screen did not come back.
  EXPECT_TRUE(loaded);
}

}  // namespace
}  // namespace trigon::testing
