// The optional colour patterns: a switch on the settings sheet, stored as a preference, shown
// on every tile in play and on the tiles of later levels, a different mark for every colour.
#include "artwork/tile_patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "level/tile_placement.h"
#include "platform/ui/button.h"
#include "tests/support/game_fixture.h"

namespace trigon::testing {
namespace {

// Drives the pattern switch through the real screens and judges the result by the marks visible on
// the tray's tiles. flipSwitch opens the sheet, taps the setting and closes the sheet again,
// noting the number of marked tiles while the sheet is still open. The tests compare that number,
// the stored preference and the switch's text. A level must be booted before any helper is used,
// and an error logged along the way fails the test at the end.
class TilePatternsTest : public GameFixture {
 protected:
  void TearDown() override { EXPECT_EQ(logged.errorCount(), 0) << logged.text(); }
  // Whether every tray tile shows its colour's mark.
  int tilesShowingMarks() {
    int n = 0;
    for (SceneObject* tile : tray().children()) {
      // A tile without cells does not count as marked; otherwise a single cell lacking its mark
      // rules the tile out.
      bool all = tile->childCount() > 0;
      for (SceneObject* cell : tile->children()) {
        const int k = TilePlacement::shownColour(*cell);
        // Colours count from 1 and variants from 0, so colour 3 is child 2.
        SceneObject& variant = cell->child(k - 1);
        SceneObject* mark = variant.childCount() ? &variant.child(0) : nullptr;
        all = all && mark && mark->shown();
      }
      n += all ? 1 : 0;
    }
    return n;
  }
  // Searches direct children only, and throws when the name is missing because a reference has no
  // empty value to return.
  SceneObject& onSheet(const char* name) {
    for (SceneObject* c : get("SettingsSheet").children())
      if (c->name() == name) return *c;
    throw std::runtime_error(std::string("no ") + name + " on the settings sheet");
  }
  std::string switchText() {
    return onSheet("PatternsSetting").getComponentInChildren<TextLabel>(true)->text;
  }
  // Opened from the game screen; the tray stays in view below the sheet while it is open.
  void flipSwitch() {
    SceneObject* open = nullptr;
    for (SceneObject* c : get("Game").children())
      if (c->name() == "SettingsButton") open = c;
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_NE(open, nullptr);
    tapControl(*open);
    host.frames(2);
    ASSERT_TRUE(get("SettingsSheet").shown());
    tapControl(onSheet("PatternsSetting"));
    host.frames(2);
    marksWhileOpen = tilesShowingMarks();
    tapControl(onSheet("Done"));
    host.frames(2);
    EXPECT_FALSE(get("SettingsSheet").shown());
  }
  // Not a possible count, so a first flip that broke off early cannot pass for a real reading.
  int marksWhileOpen = -1;
};

TEST_F(TilePatternsTest, TheSwitchStoresTheChoiceAndShowsMarksOnEveryTileNowAndLater) {
  bootIntoLevel(scenarioResources(), 1);
  ASSERT_EQ(tray().childCount(), 3);
  EXPECT_EQ(tilesShowingMarks(), 0) << "off unless chosen";

  flipSwitch();
  EXPECT_EQ(prefs().getInt("TilePatterns"), 1);
  EXPECT_EQ(tilesShowingMarks(), 3);
  EXPECT_EQ(marksWhileOpen, 3) << "the tiles show the change while the sheet is open";
  EXPECT_EQ(switchText(), "Patterns: On");

  gm().NextLevel();
  host.run(0.7);
  EXPECT_EQ(tilesShowingMarks(), tray().childCount()) << "a new level's tiles show them too";

  flipSwitch();
  EXPECT_EQ(prefs().getInt("TilePatterns"), 0);
  EXPECT_EQ(tilesShowingMarks(), 0);
  EXPECT_EQ(switchText(), "Patterns: Off");
}

TEST_F(TilePatternsTest, AStoredChoiceShowsFromTheStart) {
  // Stored before the boot, so the tiles have to pick the choice up without a tap on the switch.
  prefs().setInt("TilePatterns", 1);
  bootIntoLevel(scenarioResources(), 1);
  EXPECT_EQ(tilesShowingMarks(), 3);
}

TEST_F(TilePatternsTest, EveryColourHasAMarkOfItsOwn) {
  bootIntoLevel(scenarioResources(), 1);
  const SceneObject& cell = tray().child(0).child(0);
  // Equal outlines collapse into one entry, so the set is as large as the number of colours only
  // if no two marks match.
  std::set<std::vector<float>> marks;
  for (int k = 0; k < cell.childCount(); ++k) {
    std::vector<float> outline;
    const SceneObject& mark = cell.child(k).child(0);
    for (const auto& c : mark.components())
      if (auto* p = dynamic_cast<const Picture*>(c.get())) {
        // Each picture adds its point count, its coordinates and its edge width, so a triangle
        // gives 1 + 6 + 1 = 8 numbers. Colour is left out: marks that differ only in tint count as
        // the same.
        outline.push_back(float(p->points.size()));
        for (Vec2 q : p->points) outline.insert(outline.end(), {q.x, q.y});
        outline.push_back(p->edgeWidth);
      }
    EXPECT_FALSE(outline.empty()) << "colour " << k + 1;
    marks.insert(outline);
  }
  EXPECT_EQ(int(marks.size()), cell.childCount());
}

}  // namespace
}  // namespace trigon::testing
