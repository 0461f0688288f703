// The game's one effect player: its children are ready-made effects, one per EffectType, and
// playing one switches every other off first.
#pragma once
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/scene_instance.h"

namespace trigon {

enum class EffectType : int { Confetti = 0, electric = 1, Glassbreak = 2 };

class EffectManager : public ComponentOf<EffectManager> {
 public:
  TRIGON_COMPONENT(EffectManager)
  static inline SceneInstance<EffectManager> Instance;
  void awake() override { Instance = this; }

  static void PlayEffect(EffectType e);
  // With a value, switches that effect off; without, every effect.
  static void StopEffect(std::optional<EffectType> e = std::nullopt);
};

}  // namespace trigon
