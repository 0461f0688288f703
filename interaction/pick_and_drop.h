// The pointer handler: takes the tile under a press, carries it, lets it go and raises the
// release event; also lays out the tray and checks whether the board is full.
#pragma once
#include "interaction/carry_look.h"
#include "interaction/event.h"
#include "interaction/play_field.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/input/camera.h"
#include "platform/math/vec.h"
#include "platform/scene/scene_instance.h"

namespace trigon {

class UiSystem;

class PickAndDrop : public ComponentOf<PickAndDrop> {
 public:
  TRIGON_COMPONENT(PickAndDrop)
  using Facilities =
      Uses<Pointer, Camera, UiSystem, PhysicsSystem, FrameClock, PreferenceStore, Vibration>;
  static inline SceneInstance<PickAndDrop> Instance;

  Event droppedNotify;
  Ref<PlayField> playField;  // the level being played; empty in the authoring scene
  ObjectRef Picked;
  Vec2 startDiff{};
  int GridSlotsCount = 0;
  int TilesInSlotsCount = 0;

  void awake() override { Instance = this; }
  void update() override {
    // Pictures first, so that a tile let go this frame is still drawn where it was let go.
    look_.animate(deltaTime());
    Pick();
    Move();
    if (look_.animating()) requestFrame();
  }

  void Pick();
  void Move();
  void ToogleCol(bool value);
  void SetTilesPos();
  void PopulateGridSlots();
  void PopulateTilesInSlot();
  void CheckSolutionNew();
  void CheckSolution();
  bool Allfilled();

  // A finger hides what it holds: a tile carried by touch rises this many points above the
  // point gripped, over the first moments of the carry, once the finger has moved
  // kMovePoints. A touch that does not move (a tap, a hold) leaves the tile where it is.
  static constexpr float kTouchLiftPoints = 44;
  static constexpr float kLiftSeconds = 0.1f;
  static constexpr float kMovePoints = 6;
  // The lift now, in world units.
  float lift() const { return lift_; }
  // The full lift in world units on this camera's framing.
  static float touchLift(const Camera& camera);
  const CarryLook& look() const { return look_; }
  // Where the tile let go in this frame lands, worked out once at the release for the tile's
  // own drop and for its picture.
  const LandingCheck& releaseCheck() const { return releaseCheck_; }

 private:
  float deltaTime() const;
  void requestFrame();
  CarryLook look_;
  LandingCheck releaseCheck_;
  bool lifting_ = false;  // carried by a finger
  bool moved_ = false;    // the pointer has moved since the press
  Vec2 pressedAt_{};      // screen pixels
  float lift_ = 0;
};

}  // namespace trigon
