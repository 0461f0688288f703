// Showing and hiding the effect player's children.
#include "audio/effect_manager.h"

#include "platform/scene/scene_object.h"

namespace trigon {

// Shows one effect by switching every child of the player off and then child number int(e) on, so
// the children must stand in the order of the EffectType values.
void EffectManager::PlayEffect(EffectType e) {
  SceneObject& player = Instance->object();
  for (SceneObject* child : player.children()) child->setActive(false);
  player.child(int(e)).setActive(true);
}

void EffectManager::StopEffect(std::optional<EffectType> e) {
  SceneObject& player = Instance->object();
  if (e) {
    player.child(int(*e)).setActive(false);
    return;
  }
  for (SceneObject* child : player.children()) child->setActive(false);
}

}  // namespace trigon
