// The boot scene's hand-over: loads the main scene 0.5 s after the boot scene starts.
#pragma once
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class LoadScene : public ComponentOf<LoadScene> {
 public:
  TRIGON_COMPONENT(LoadScene)
  using Facilities = Uses<SceneLoading>;
  float delay = 0.5f;
  int mainScene = 1;
  void start() override;
  void Load();
};

}  // namespace trigon
