// The menu: the game's title, the pulsing start control, the way back into play, the daily
// puzzle, the sound switch, and a line when progress cannot be saved.
#include "artwork/icons.h"
#include "game/ui_manager.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

void buildMenuScreen(Scene& scene, MainSceneParts& parts) {
  UIManager& ui = *parts.ui;
  SceneObject& menu = ui::object(scene, parts.canvas, "Menu");

  // The game's mark above the title: four tiles fitted into one big triangle, on a soft halo.
  SceneObject& mark = ui::object(scene, &menu, "Mark", {0, 470});
  auto& halo =
      mark.addComponent<Picture>(Picture::circle(300, {0, -10}, 64), Color{1, 1, 1, 0.07f});
  halo.layer = Layer::Ui;
  auto& halo2 =
      mark.addComponent<Picture>(Picture::circle(230, {0, -10}, 64), Color{1, 1, 1, 0.06f});
  halo2.layer = Layer::Ui;
  ui::gameMark(mark, 440, 7, 1);

  SceneObject& title = ui::object(scene, &menu, "Title", {0, 135});
  ui::label(title, "Trigon", 190, ui::colours::kText, true);
  SceneObject& tagline = ui::object(scene, &menu, "Tagline", {0, -5});
  ui::label(tagline, "Fill the board with triangles", 54, ui::colours::kSoftText);

  SceneObject& start = ui::textButton(
      scene, &menu, "StartButton", UIManager::kPlayFirst, {580, 190}, "Play", ui::colours::kAccent,
      [ui = Ref<UIManager>(ui)] { ui->PlayGame(); }, int(draw::IconId::Play));
  ui.Startbutton = start;
  // Straight back into the level the player is on, first on the menu once a level is
  // completed; the day's puzzle below, with the line that tells whether it is solved and how
  // long the streak is.
  SceneObject& resume =
      ui::textButton(scene, &menu, "ContinueButton", UIManager::kPlayFirst, {820, 190}, "Continue",
                     ui::colours::kGood, [ui = Ref<UIManager>(ui)] { ui->Continue(); });
  if (auto* caption = resume.getComponentInChildren<TextLabel>(true)) caption->size = 62;
  ui.ContinueButton = resume;
  ui.DailyButton = ui::textButton(
      scene, &menu, "DailyButton", {250, -490}, {470, 130}, "Daily", ui::colours::kButton,
      [ui = Ref<UIManager>(ui)] { ui->PlayDaily(); }, int(draw::IconId::Star));
  SceneObject& dailyLine = ui::object(scene, &menu, "DailyStatus", {250, -592});
  ui.DailyStatus = ui::label(dailyLine, "", 38, ui::colours::kSoftText);

  ui.SoundBtn = ui::soundSwitch(scene, &menu, "SoundButton", {-95, -730}, 150,
                                [ui = Ref<UIManager>(ui)] { ui->SoundToogle(); });
  // The player hears of a store that cannot be written before playing, not after losing levels.
  SceneObject& notice = ui::object(scene, &menu, "SavingNotice", {0, -865});
  ui::label(notice, "Progress cannot be saved right now", 44, ui::colours::kSoftText);
  notice.setActive(parts.storeFails);
  // A link that holds no level opens the menu with a word about it, not a silent menu.
  SceneObject& link = ui::object(scene, &menu, "LinkNotice", {0, -125});
  ui::label(link, "That link holds no level - here is the menu", 44, ui::colours::kText, true);
  link.setActive(false);
  ui.Menu = menu;
}

}  // namespace trigon
