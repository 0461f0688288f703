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
  scene.create("Confetti", &player).addComponent<ConfettiEffect>();
  scene.create("electric", &player).addComponent<ElectricEffect>();
  scene.create("Glassbreak", &player).addComponent<GlassbreakEffect>();
  for (SceneObject* effect : player.children()) effect->setActive(false);
  return player;
}

}  // namespace trigon
