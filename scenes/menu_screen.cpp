// The menu: the game's title, the pulsing start control and the sound switch.
#include "game/ui_manager.h"
#include "platform/draw/icons.h"
#include "scenes/board_templates.h"
#include "level/puzzle/palette.h"
#include "platform/ui/button.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

void buildMenuScreen(Scene& scene, MainSceneParts& parts) {
  UIManager& ui = *parts.ui;
  SceneObject& menu = ui::object(scene, parts.canvas, "Menu");

  // The title with the game's mark: a small triangle of coloured triangles.
  SceneObject& mark = ui::object(scene, &menu, "Mark", {0, 470});
  const float s = 95;
  const Vec2 cells[] = {{-s, 0}, {0, 0}, {s, 0}, {-s / 2, s * 1.6f}, {s / 2, s * 1.6f}, {0, s * 3.2f}};
  const bool up[] = {true, false, true, true, false, true};
  for (int i = 0; i < 6; ++i) {
    const Color c = Color::rgb(puzzle::tileColour(i + 1));
    std::vector<Vec2> tri;
    const float h = s * 1.6f;
    if (up[i]) tri = {{cells[i].x - s, cells[i].y - h / 2}, {cells[i].x + s, cells[i].y - h / 2}, {cells[i].x, cells[i].y + h / 2}};
    else tri = {{cells[i].x - s, cells[i].y + h / 2}, {cells[i].x, cells[i].y - h / 2}, {cells[i].x + s, cells[i].y + h / 2}};
    auto& p = mark.addComponent<Picture>(tri, c);
    p.layer = Layer::Ui;
    p.bevel = 0.42f;
    p.edgeColor = {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
    p.edgeWidth = 6;
  }
  mark.setLocalPosition({0, 300, 0});
  mark.setLocalScale({0.9f, 0.9f, 1});

  SceneObject& title = ui::object(scene, &menu, "Title", {0, 780});
  ui::label(title, "Trigon", 190, ui::colours::kText, true);
  SceneObject& tagline = ui::object(scene, &menu, "Tagline", {0, 650});
  ui::label(tagline, "Fill the board with triangles", 52, ui::colours::kSoftText);

  SceneObject& start = ui::textButton(scene, &menu, "StartButton", {0, -260}, {560, 190}, "Play",
                                      ui::colours::kAccent, [&ui] { ui.PlayGame(); },
                                      int(draw::IconId::Play));
  ui.Startbutton = start;

  SceneObject& sound = ui::object(scene, &menu, "SoundButton", {0, -560});
  {
    SceneObject& on = ui::iconButton(scene, &sound, "On", {}, draw::IconId::SoundOn, 150,
                                     ui::colours::kButton, nullptr);
    SceneObject& off = ui::iconButton(scene, &sound, "Off", {}, draw::IconId::SoundOff, 150,
                                      ui::colours::kButtonDark, nullptr);
    // The two pictures are the switch's faces; either face takes the press.
    for (SceneObject* face : {&on, &off})
      face->getComponent<Button>()->addListener([&ui] { ui.SoundToogle(); });
  }
  ui.SoundBtn = sound;
  ui.Menu = menu;
}

}  // namespace trigon
