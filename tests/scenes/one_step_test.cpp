// What belongs together reaches the store in one step: whatever moment the app is killed at,
// the next start finds the win with its reward, or neither, and the kept level whole.
#include "game/kept_level.h"
#include "level/puzzle/geometry.h"
#include "tests/scenes/screen_fixture.h"
#include "tests/scenes/tile_drags.h"
#include "tests/support/journal_store.h"

namespace trigon::testing {
namespace {

constexpr int kLevel = 12;  // three tiles on three rows, one solution

class OneStepScreens : public ScreenFixture {
 protected:
  OneStepScreens() { engine().services().prefs = &journal; }
  void continueIntoLevel() {
    ASSERT_TRUE(runUntil([&] { return shown("ContinueButton"); }, 5));
    tap("Canvas/Menu/ContinueButton");
    ASSERT_EQ(gm().currentlevel, kLevel);
    host.run(0.6);
    level = solvedLevel();
    ASSERT_EQ(level.places.size(), level.tiles.size());
  }
  // Takes a placed tile off the board and lets it go over the tray.
  void takeBack(size_t index) {
    SceneObject* tile = gm().placedTileOfColour(level.tiles[index].color);
    ASSERT_NE(tile, nullptr);
    Camera& camera = engine().camera();
    host.drag(camera.worldToScreen(tile->position().xy()),
              camera.worldToScreen({0, geometry::kTrayY}), 10);
    host.run(0.6);
    ASSERT_NE(gm().trayTileOfColour(level.tiles[index].color), nullptr);
  }
  JournalStore journal;
  SolvedLevel level;
};

TEST_F(OneStepScreens, EveryStateAKillCouldLeaveHoldsTheWinWithItsRewardOrNeither) {
  journal.setInt("Completed", kLevel - 1);
  journal.setInt("DiamonEarned", 44);
  journal.forget();
  launchToMenu();
  continueIntoLevel();
  for (size_t i = 0; i < level.tiles.size(); ++i) dragTileToItsPlace(host, level, i);
  ASSERT_TRUE(runUntil([&] { return std::abs(gm().CompletedPanel->localPosition().x) < 1; }, 9));
  ASSERT_EQ(journal.getInt("Completed"), kLevel);
  ASSERT_EQ(journal.getInt("DiamonEarned"), 48);
  for (size_t s = 0; s < journal.states().size(); ++s) {
    MemoryPreferenceStore state = storeHolding(journal.states()[s]);
    const int won = state.getInt("Completed") - (kLevel - 1);
    EXPECT_EQ(state.getInt("DiamonEarned"), 44 + 4 * won) << "state " << s;
    // A win that is stored leaves nothing kept to come back to.
    if (won == 1) {
      EXPECT_EQ(state.getInt("KeptLevel"), 0) << "state " << s;
    }
  }
}

TEST_F(OneStepScreens, EveryStateAKillCouldLeaveHoldsAWholeKeptLevel) {
  journal.setInt("Completed", kLevel - 1);
  launchToMenu();
  continueIntoLevel();
  dragTileToItsPlace(host, level, 0);
  dragTileToItsPlace(host, level, 1);
  takeBack(0);  // the first tile's key now names the second tile
  dragTileToItsPlace(host, level, 0);
  takeBack(1);
  ASSERT_EQ(journal.getInt("KeptCount"), 1);
  size_t kept = 0;
  for (size_t s = 0; s < journal.states().size(); ++s) {
    MemoryPreferenceStore state = storeHolding(journal.states()[s]);
    const std::optional<KeptLevel> read = readKeptLevel(state);
    if (!read) continue;
    ++kept;
    EXPECT_EQ(keptLevelMisfit(*read, level.layout, level.tiles), "") << "state " << s;
  }
  EXPECT_GE(kept, 4u);
}

}  // namespace
}  // namespace trigon::testing
