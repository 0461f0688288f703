// A tile: the root of a group of tile cells. It snaps onto the board or goes back to the tray
// as its reference cell decides at the release (from the lattice, see checkLanding).
#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class TileInstance : public ComponentOf<TileInstance> {
 public:
  TRIGON_COMPONENT(TileInstance)

  // Entry k belongs to the cell with sibling index k: 1 = over a board cell of its orientation,
  // as its cell's contact reports last said. Kept for droppable, an interface of the tile that
  // the drop rule itself no longer reads.
  std::vector<int> TileInPlace;
  // From the press that takes the tile until its release has been handled.
  bool CurrentlyPicked = false;
  void SetPicked(bool value) { CurrentlyPicked = value; }

  void start() override;

  // Every shown picture of every cell gets draw order `index` (hidden colours keep theirs).
  void SetTileSortingOrder(int index);
  // Every cell lies over a board cell of its orientation, by the contact reports.
  bool droppable() const;
  // No cell touches a cell of another tile, by the contact reports.
  bool droppable1() const;
  void DropTileInGrid(Vec2 center);
  void ReturnTile();
};

// Puts every tile of `tray` that is not going away at its tray place, as ReturnTile does: the
// tiles of a level just spawned take the places after those still there until the frame ends.
void returnTilesToTray(SceneObject& tray);

}  // namespace trigon
