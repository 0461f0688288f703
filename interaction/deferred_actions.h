// Deferred actions: Utils::Invoke runs a parameterless action once, some seconds of game time
// later, always in a later frame. Pending actions die with the object that carries Utils.
#pragma once
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/scene_instance.h"

namespace trigon {

class Utils : public ComponentOf<Utils> {
 public:
  TRIGON_COMPONENT(Utils)
  static inline SceneInstance<Utils> Instance;

  void awake() override { Instance = this; }

  // Schedules `method` on Instance; an empty action is skipped when its time comes.
  static void Invoke(float delay, std::function<void()> method);
  // The routine that waits `delay` seconds, then runs `method` if it is set.
  static Routine PerformInvoke(float delay, std::function<void()> method);
};

}  // namespace trigon
