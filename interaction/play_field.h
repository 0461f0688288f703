// What the pointer handler and the tiles need of the level being played: the board's cells,
// the tiles placed on it, the tray, and the call that finishes the level. The game controller
// provides it; a scene without one (the authoring scene) shows boards that nobody plays.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class PlayField : public ComponentKind<PlayField> {
 public:
  virtual SceneObject& boardCells() = 0;
  virtual SceneObject& placedTiles() = 0;
  virtual SceneObject& trayTiles() = 0;
  // Every board cell is covered.
  virtual void boardFilled() = 0;
};

}  // namespace trigon
