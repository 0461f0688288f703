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
  // Over the game screen, under the level-complete panel (order 20): the pieces fly around the
  // panel and never over its heading or its buttons.
  confetti.layer = Layer::Ui;
  confetti.order = 19;
  scene.create("electric", &player).addComponent<ElectricEffect>();
  scene.create("Glassbreak", &player).addComponent<GlassbreakEffect>();
  for (SceneObject* effect : player.children()) effect->setActive(false);
  return player;
}

}  // namespace trigon
