// How the level-select grid opens a level: the screen switcher provides it.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class LevelOpener : public Component {
 public:
  // Opens the level that the pressed level button `t` is named after.
  virtual void SelectLevel(SceneObject& t) = 0;
};

}  // namespace trigon
