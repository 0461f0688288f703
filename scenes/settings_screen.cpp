// The settings sheet over the menu and the game screen, and the buttons that open it.
#include "artwork/icons.h"
#include "artwork/tile_patterns.h"
#include "game/game_manager.h"
#include "game/settings_sheet.h"
#include "game/ui_manager.h"
#include "platform/ui/pointer_blocker.h"
#include "scenes/game_bars.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {
namespace {
// High on the screen: on the game screen the tray below stays in view.
constexpr Vec2 kSheetAt{0, 330};
constexpr Vec2 kSheetSize{900, 860};
constexpr int kOrder = 40;  // over every screen and panel
}  // namespace

void buildSettingsSheet(Scene& scene, MainSceneParts& parts, TilePatterns& patterns) {
  namespace col = ui::colours;
  UIManager& ui = *parts.ui;
  SceneObject& sheet = ui::object(scene, parts.canvas, "SettingsSheet", kSheetAt);
  ui::panel(sheet, kSheetSize, col::kPanel, 56, kOrder);
  sheet.addComponent<PointerBlocker>(kSheetSize, Layer::Ui, kOrder);
  auto& settings = sheet.addComponent<SettingsSheet>();
  settings.flipPatterns = [p = Ref<TilePatterns>(patterns)] {
    if (TilePatterns* t = p.get()) t->toggle();
  };
  settings.patternsShown = [p = Ref<TilePatterns>(patterns)] { return p && p->shown(); };
  SceneObject& title = ui::object(scene, &sheet, "Title", {0, 320});
  ui::label(title, "Settings", 72, col::kPanelInk, true, kOrder + 2);

  Ref<SettingsSheet> s(settings);
  auto row = [&](const char* name, float y, void (SettingsSheet::*toggle)()) {
    SceneObject& b = ui::textButton(
        scene, &sheet, name, {0, y}, {700, 130}, "", col::kButton,
        [s, toggle] {
          if (SettingsSheet* sh = s.get()) (sh->*toggle)();
        },
        -1, kOrder + 1);
    return Ref<TextLabel>(*b.getComponentInChildren<TextLabel>(true));
  };
  settings.soundText = row("SoundSetting", 170, &SettingsSheet::ToggleSound);
  settings.hapticsText = row("HapticsSetting", 20, &SettingsSheet::ToggleHaptics);
  settings.patternsText = row("PatternsSetting", -130, &SettingsSheet::TogglePatterns);
  ui::textButton(
      scene, &sheet, "Done", {0, -320}, {380, 130}, "Done", col::kGood,
      [s] {
        if (SettingsSheet* sh = s.get()) sh->Close();
      },
      int(draw::IconId::Check), kOrder + 1);
  sheet.setActive(false);
  ui.Settings = settings;

  // Its buttons: on the menu beside the sound switch, on the game screen beside the counter.
  auto open = [s] {
    if (SettingsSheet* sh = s.get()) sh->Open();
  };
  ui::iconButton(scene, ui.Menu.get(), "SettingsButton", {95, -730}, draw::IconId::Settings, 130,
                 col::kButton, open);
  SceneObject& onGame = ui::iconButton(scene, ui.Game.get(), "SettingsButton", {-170, 680},
                                       draw::IconId::Settings, 130, col::kButton, open);
  // It keeps its place in the top bar as the framing moves the bars.
  if (auto* bars = ui.Game->getComponent<GameBars>()) bars->add(onGame, true);
}

}  // namespace trigon
