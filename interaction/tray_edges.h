// Tells the player that the tray holds more tiles than the screen shows: the tray's edges fade
// into the background and a count of the tiles beyond each edge stands on that side.
#pragma once
#include "platform/facilities/uses.h"

namespace trigon {

class Camera;
class PickAndDrop;

class TrayEdges : public ComponentOf<TrayEdges> {
 public:
  TRIGON_COMPONENT(TrayEdges)
  using Facilities = Uses<Camera>;
  ObjectRef scroller;        // the object with the tray's TrayScroller
  ObjectRef backgrounds;     // the game backgrounds, one shown: the fade takes its colour
  ObjectRef left, right;     // one fade with its count each, built by `buildTrayEdges`
  Ref<PickAndDrop> handler;  // tells whether a tile is carried

  void update() override;
};

class Scene;
class SceneObject;
// Adds the two edges under `world` and the component that keeps them up to date.
TrayEdges& buildTrayEdges(Scene& scene, SceneObject& world, SceneObject& scroller,
                          SceneObject& backgrounds);

}  // namespace trigon
