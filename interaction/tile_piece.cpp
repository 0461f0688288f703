// A tile cell's contact state and the release decision of a tile's reference cell.
#include "interaction/tile_piece.h"

#include <cmath>

#include "interaction/landing.h"
#include "interaction/pick_and_drop.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {
// An angle about the view axis as the values 0 <= a < 360 that are compared exactly.
float normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  return std::fabs(a);
}
}  // namespace

void TilePiece::awake() {
  tileInstance = object().getComponentInParent<TileInstance>();
  if (PickAndDrop* handler = PickAndDrop::Instance.get()) {
    Ref<TilePiece> self(this);
    handler->droppedNotify.subscribe(serial(), [self] {
      if (TilePiece* p = self.get()) p->DroppedTileSet();
    });
  }
}

void TilePiece::onDestroy() {
  if (PickAndDrop* handler = PickAndDrop::Instance.get())
    handler->droppedNotify.unsubscribe(serial());
}

void TilePiece::onContactStay(Collider& other) {
  SceneObject& c = other.object();
  if (c.getComponent<TilePiece>()) {
    OnAnotherTile = true;
    return;
  }
  if (normalised(c.localRotation()) != normalised(object().localRotation())) return;
  TileInstance& tile = *tileInstance;
  const int k = object().siblingIndex();
  if (k >= 0 && size_t(k) < tile.TileInPlace.size()) tile.TileInPlace[size_t(k)] = 1;
  DropPos = c;
}

void TilePiece::onContactExit(Collider& other) {
  SceneObject& c = other.object();
  if (c.getComponent<TilePiece>()) {
    OnAnotherTile = false;
    return;
  }
  TileInstance* tile = tileInstance.get();
  if (!tile) return;  // the tile itself is going away
  const int k = object().siblingIndex();
  if (k >= 0 && size_t(k) < tile->TileInPlace.size()) tile->TileInPlace[size_t(k)] = 0;
  DropPos = ObjectRef();
}

void TilePiece::DroppedTileSet() {
  TileInstance* tile = tileInstance.get();
  if (!tile || !tile->CurrentlyPicked) return;
  if (!isReferenceCell(object())) return;
  // The cells' contact state only follows the tile; the place is worked out from the lattice
  // at the release, so a release near a vertex cannot pick a cell of the row above.
  const LandingCheck& check = PickAndDrop::Instance->releaseCheck();
  if (check.allFit()) {
    tile->DropTileInGrid(check.place->center);
  } else {
    tile->ReturnTile();
  }
  tile->CurrentlyPicked = false;
}

}  // namespace trigon
