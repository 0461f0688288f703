// How the level-select grid opens a level: the screen switcher provides it.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class LevelOpener : public ComponentKind<LevelOpener> {
 public:
  // Opens the level that the pressed level button `t` is named after.
  virtual void SelectLevel(SceneObject& t) = 0;
  // How hard `level` feels, in marks (0 to 3) as its button shows them; -1 when not known.
  virtual int DifficultyMarks(int level) {
    (void)level;
    return -1;
  }
};

}  // namespace trigon
