// The menu's backdrop and the four game backgrounds to choose from.
#include "scenes/backgrounds.h"

#include "game/game_manager.h"
#include "game/ui_manager.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

namespace {

// Shown in the background selector too, in this order: twilight, lagoon, sunset, forest, plum.
constexpr Swatch kGameBackgrounds[] = {
    {Color::rgb(0x2b3a8c), Color::rgb(0x141a3f), Color::rgb(0xaab8ff)},
    {Color::rgb(0x0f7c8c), Color::rgb(0x0b2f45), Color::rgb(0x9ff2e8)},
    {Color::rgb(0xd0566e), Color::rgb(0x3b1d4f), Color::rgb(0xffd0a0)},
    {Color::rgb(0x2f7d4a), Color::rgb(0x102a22), Color::rgb(0xcff5b5)},
    {Color::rgb(0x6a3d9a), Color::rgb(0x22143d), Color::rgb(0xf0c8ff)},
};

}  // namespace

int gameBackgroundCount() {
  return int(std::size(kGameBackgrounds));
}
Swatch gameBackgroundSwatch(int i) {
  return i >= 0 && i < gameBackgroundCount() ? kGameBackgrounds[i] : kGameBackgrounds[0];
}

void buildBackgrounds(Scene& scene, MainSceneParts& parts) {
  SceneObject& menuBg = ui::object(scene, parts.canvas, "MenuBackground");
  ui::backdrop(menuBg, Color::rgb(0x4b3fb8), Color::rgb(0x16133f), Color::rgb(0xffffff), 7);

  SceneObject& gameBg = ui::object(scene, parts.canvas, "GameBackground");
  SceneObject& choices = ui::object(scene, &gameBg, "GameBackgrounds");
  for (int i = 0; i < gameBackgroundCount(); ++i) {
    SceneObject& bg = ui::object(scene, &choices, std::to_string(i));
    const auto& s = kGameBackgrounds[i];
    ui::backdrop(bg, s.top, s.bottom, s.shapes, 100u + unsigned(i));
    bg.setActive(i == 0);
  }
  parts.ui->MenuBackground = menuBg;
  parts.ui->GameBackground = gameBg;
  parts.game->GameBGsParents = choices;
}

}  // namespace trigon
