// The pointer handler: takes the tile under a press, carries it, lets it go and raises the
// release event; also lays out the tray and checks whether the board is full.
#pragma once
#include "interaction/event.h"
#include "interaction/play_field.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class PickAndDrop : public ComponentOf<PickAndDrop> {
 public:
  TRIGON_COMPONENT(PickAndDrop)
  static inline Ref<PickAndDrop> Instance;

  Event droppedNotify;
  Ref<PlayField> playField;  // the level being played; empty in the authoring scene
  ObjectRef Picked;
  Vec2 startDiff{};
  int GridSlotsCount = 0;
  int TilesInSlotsCount = 0;

  void awake() override { Instance = this; }
  void update() override {
    Pick();
    Move();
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
};

}  // namespace trigon
