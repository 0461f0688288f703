// A tile cell: tracks the board cell beneath it and whether it touches another tile, and lets
// the reference cell decide a drop when the pointer lets go.
#pragma once
#include "interaction/tile_instance.h"
#include "platform/scene/component.h"

namespace trigon {

class TilePiece : public ComponentOf<TilePiece> {
 public:
  TRIGON_COMPONENT(TilePiece)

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
