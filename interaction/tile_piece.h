// A tile cell. At a release its tile's reference cell carries out the drop rule, which decides
// from the lattice (checkLanding). The cell also keeps its contact state (the board cell of its
// orientation beneath it, whether it touches another tile) from the contact reports: that state
// is part of the tile's published interface, read through TileInstance::droppable and
// droppable1, but no longer what a drop is decided on.
#pragma once
#include "interaction/tile_instance.h"
#include "platform/scene/component.h"

namespace trigon {

class TilePiece : public ComponentOf<TilePiece> {
 public:
  TRIGON_COMPONENT(TilePiece)

  // Contact state, kept at every physics step (see above).
  ObjectRef DropPos;  // the board cell last reported under this cell, same orientation
  Ref<TileInstance> tileInstance;
  bool OnAnotherTile = false;

  void awake() override;
  void onDestroy() override;
  void onContactStay(Collider& other) override;
  void onContactExit(Collider& other) override;

  // At every release; only the reference cell of the carried tile acts.
  void DroppedTileSet();
};

}  // namespace trigon
