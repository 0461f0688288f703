// The scene keeper: the first instance survives scene loads.
#include "game/dont_destroy.h"

#include "platform/scene/scene.h"

namespace trigon {

void DontDestroy::awake() {
  if (!Instance.in(scene())) {
    Instance = this;
    scene().surviveLoads(object());
  } else {
    object().removeComponent(*this);
  }
}

}  // namespace trigon
