// Keeps the first object that carries it alive across scene loads; a later one removes only
// itself.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/scene_instance.h"

namespace trigon {

class DontDestroy : public ComponentOf<DontDestroy> {
 public:
  TRIGON_COMPONENT(DontDestroy)
  static inline SceneInstance<DontDestroy> Instance;
  void awake() override;
};

}  // namespace trigon
