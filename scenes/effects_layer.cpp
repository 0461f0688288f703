// Building the effect player.
#include "scenes/effects_layer.h"

#include "audio/effect_manager.h"
#include "audio/visual_effects/confetti_effect.h"
#include "audio/visual_effects/electric_effect.h"
#include "audio/visual_effects/glassbreak_effect.h"

namespace trigon {

SceneObject& buildEffectPlayer(Scene& scene, SceneObject* parent) {
  SceneObject& player = scene.create("EffectPlayer", parent);
  player.addComponent<EffectManager>();
  // The order of the children is the EffectType numbering.
  auto& confetti = scene.create("Confetti", &player).addComponent<ConfettiEffect>();
  // Over the game screen and the level-complete panel's face (order 20; the player comes later
  // in the tree), under its star, texts and button.
  confetti.layer = Layer::Ui;
  confetti.order = 20;
  scene.create("electric", &player).addComponent<ElectricEffect>();
  scene.create("Glassbreak", &player).addComponent<GlassbreakEffect>();
  for (SceneObject* effect : player.children()) effect->setActive(false);
  return player;
}

}  // namespace trigon
