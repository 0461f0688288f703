// Boot splash and the persistent sound player.
#include "scenes/boot_scene.h"

#include "audio/sound_player.h"
#include "game/dont_destroy.h"
#include "game/load_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

void ensureSoundPlayer(Scene& scene) {
  // The sound player carries DontDestroy, and only the first scene builds it: a reload of the
  // main scene therefore never makes a second one, and the music plays on without a break.
  if (DontDestroy::Instance.in(scene)) return;
  SceneObject& player = buildSoundPlayer(scene);
  player.addComponent<DontDestroy>();
}

void buildBootScene(Scene& scene) {
  ensureSoundPlayer(scene);
  SceneObject& canvas = scene.create("Canvas");
  SceneObject& bg = ui::object(scene, &canvas, "Splash");
  ui::backdrop(bg, Color::rgb(0x4b3fb8), Color::rgb(0x16133f), Color::rgb(0xffffff), 7);
  SceneObject& mark = ui::object(scene, &canvas, "Mark", {0, 300});
  ui::gameMark(mark, 360, 6);
  SceneObject& name = ui::object(scene, &canvas, "Name", {0, 0});
  ui::label(name, "Trigon", 200, ui::colours::kText, true);
  SceneObject& sub = ui::object(scene, &canvas, "Subtitle", {0, -140});
  ui::label(sub, "a triangle puzzle", 56, ui::colours::kSoftText);
  canvas.addComponent<LoadScene>();
}

}  // namespace trigon
