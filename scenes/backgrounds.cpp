// The menu's backdrop and the game backgrounds to choose from.
#include "artwork/background_swatches.h"
#include "game/background_choice.h"
#include "game/ui_manager.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

// `parts.ui` and `parts.backgrounds` are dereferenced at the end, so both must be set before this
// is called.
void buildBackgrounds(Scene& scene, MainSceneParts& parts) {
  SceneObject& menuBg = ui::object(scene, parts.canvas, "MenuBackground");
  ui::backdrop(menuBg, Color::rgb(0x4b3fb8), Color::rgb(0x16133f), Color::rgb(0xffffff), 7);

  SceneObject& gameBg = ui::object(scene, parts.canvas, "GameBackground");
  SceneObject& choices = ui::object(scene, &gameBg, "GameBackgrounds");
  for (int i = 0; i < gameBackgroundCount(); ++i) {
    // Children are created in index order and named by it, so child i shows swatch i.
    SceneObject& bg = ui::object(scene, &choices, std::to_string(i));
    const Swatch s = gameBackgroundSwatch(i);
    ui::backdrop(bg, s.top, s.bottom, s.shapes, 100u + unsigned(i));
    // Exactly one background starts visible, the first; the parent is handed on below for choosing
    // another.
    bg.setActive(i == 0);
  }
  parts.ui->MenuBackground = menuBg;
  parts.ui->GameBackground = gameBg;
  parts.backgrounds->GameBGsParents = choices;
}

}  // namespace trigon
