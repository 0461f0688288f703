// The settings sheet on the menu and the game screen: its lines say the state each switch is
// in, sound is the same setting as the sound buttons', and Back closes the sheet first.
#include "game/settings_sheet.h"
#include "game/ui_manager.h"
#include "interaction/haptics.h"
#include "platform/draw/picture.h"
#include "tests/scenes/screen_fixture.h"

namespace trigon::testing {
namespace {

// Opens the settings sheet from the menu and from a level, flips its switches by tapping rows, and
// compares each row's text with the stored preference. Back is sent as a host command, and the
// engine's back depth shows how many steps it still has to undo.
class Settings : public ScreenFixture {
 protected:
  Settings() : ScreenFixture(HeadlessConfig{1170, 2532}) {}
  // The row must exist, since get() throws otherwise.
  std::string line(const char* row) {
    return get(std::string("Canvas/SettingsSheet/") + row)
        .getComponentInChildren<TextLabel>(true)
        ->text;
  }
};

TEST_F(Settings, TheSheetSaysEachStateFlipsItAndBackClosesIt) {
  launchToMenu();
  tap("Canvas/Menu/SettingsButton");
  ASSERT_TRUE(shown("SettingsSheet"));
  EXPECT_EQ(engine().backDepth(), 1) << "Back closes the sheet before it leaves";
  EXPECT_EQ(line("SoundSetting"), "Sound: On");
  EXPECT_EQ(line("HapticsSetting"), "Haptics: On");
  EXPECT_EQ(line("PatternsSetting"), "Patterns: Off");

  tap("Canvas/SettingsSheet/SoundSetting");
  // The stored value is inverted: 1 means off, and a fresh store reads as on. Haptics follows the
  // same rule.
  EXPECT_EQ(prefs().getInt("Sound"), 1) << "the sound buttons' own setting";
  EXPECT_EQ(line("SoundSetting"), "Sound: Off");
  EXPECT_TRUE(get("Canvas/Menu/SoundButton").child(1).activeSelf()) << "the menu's button follows";
  tap("Canvas/SettingsSheet/HapticsSetting");
  EXPECT_EQ(prefs().getInt(kHapticsKey), 1);
  EXPECT_EQ(line("HapticsSetting"), "Haptics: Off");

  engine().command(HostCommand::Back);
  host.frames(2);
  EXPECT_FALSE(shown("SettingsSheet"));
  EXPECT_TRUE(shown("Menu"));
  EXPECT_EQ(engine().backDepth(), 0);
  EXPECT_EQ(logged.errorCount(), 0) << logged.text();
}

TEST_F(Settings, OnTheGameScreenTheSheetLeavesTheTrayInView) {
  // Five completed levels make the menu offer Continue, which leads straight into play.
  prefs().setInt("Completed", 5);
  launchToMenu();
  tap("Canvas/Menu/ContinueButton");
  host.run(0.7);
  tap("Canvas/Game/SettingsButton");
  ASSERT_TRUE(shown("SettingsSheet"));
  EXPECT_EQ(engine().backDepth(), 3);
  tap("Canvas/SettingsSheet/PatternsSetting");
  EXPECT_EQ(line("PatternsSetting"), "Patterns: On");
  // The sheet's bottom edge lies above every tray tile.
  SceneObject& sheet = get("Canvas/SettingsSheet");
  Camera& camera = engine().camera();
  // Canvas y grows upwards and screen y downwards, so the edge is found by subtracting, while a
  // tile below it has the larger pixel value: an edge at 1500 and a tile at 1700 pass.
  const float sheetBottom = camera.canvasToScreen(sheet.position().xy() - Vec2{0, 430}).y;
  for (SceneObject* tile : gm().TileBackground->children())
    EXPECT_GT(camera.worldToScreen(tile->position().xy()).y, sheetBottom);
  // Writes a picture just when the variable is set; the checks do not depend on it.
  if (const char* dir = std::getenv("TRIGON_SCREENSHOT_DIR"))
    host.screenshot(std::string(dir) + "/settings-sheet.png");
  engine().command(HostCommand::Back);
  host.frames(2);
  EXPECT_TRUE(shown("Game")) << "Back closed the sheet and stayed on the level";
}

}  // namespace
}  // namespace trigon::testing
