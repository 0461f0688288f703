// Picking and carrying tiles, the tray layout and the two board fill tests.
#include "interaction/pick_and_drop.h"

#include "interaction/tile_instance.h"
#include "level/puzzle/geometry.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_system.h"

namespace trigon {

void PickAndDrop::Pick() {
  Pointer& pointer = engine().pointer();
  Camera& camera = engine().camera();
  if (pointer.wentDown()) {
    const Vec2 p = pointer.position();
    if (UiSystem* ui = UiSystem::of(engine()); ui && ui->takesPointer(camera.screenToCanvas(p)))
      return;
    const Ray ray = camera.screenPointToRay(p);
    Collider* hit = engine().physics().raycast(ray.origin.xy(), ray.direction.xy());
    if (!hit) return;
    TileInstance* tile = hit->object().getComponentInParent<TileInstance>();
    if (!tile || !tile->enabled() || tile->destroying()) return;
    Picked = hit->object().parent();
    const Vec2 w = camera.screenToWorld(p);
    const Vec3 at = Picked->position();
    startDiff = {at.x - w.x, at.y - w.y};
    ToogleCol(false);
    Picked->getComponent<TileInstance>()->SetTileSortingOrder(1);
  } else if (pointer.wentUp()) {
    ToogleCol(true);
    if (!droppedNotify.empty()) droppedNotify.raise();
    Picked = ObjectRef();
  }
}

void PickAndDrop::Move() {
  SceneObject* tile = Picked.get();
  if (!tile) return;
  const Vec2 w = engine().camera().screenToWorld(engine().pointer().position());
  tile->setPosition({w.x + startDiff.x, w.y + startDiff.y, 0});
}

void PickAndDrop::ToogleCol(bool value) {
  SceneObject* tile = Picked.get();
  if (!tile) return;
  if (auto* ti = tile->getComponent<TileInstance>()) ti->CurrentlyPicked = true;
  for (SceneObject* cell : tile->children())
    if (auto* shape = cell->getComponent<PolygonCollider>()) shape->setEnabled(value);
}

void PickAndDrop::SetTilesPos() {
  SceneObject& tray = playField->trayTiles();
  int k = 0;
  for (SceneObject* tile : tray.children())
    tile->setLocalPosition({geometry::traySlotX(k++), 0, 0});
}

void PickAndDrop::PopulateGridSlots() {
  // The authoring scene shows boards without a game controller; there is nothing to count for.
  PlayField* field = playField.get();
  if (!field) return;
  // Board cells only: a hint copy made in the first half second also lies under the board.
  int count = 0;
  for (SceneObject* cell : field->boardCells().children())
    if (cell->getComponent<Collider>()) ++count;
  GridSlotsCount = count;
}

void PickAndDrop::PopulateTilesInSlot() {
  int count = 0;
  for (SceneObject* tile : playField->placedTiles().children()) count += tile->childCount();
  TilesInSlotsCount = count;
}

void PickAndDrop::CheckSolutionNew() {
  if (GridSlotsCount == TilesInSlotsCount) playField->boardFilled();
}

void PickAndDrop::CheckSolution() {
  if (Allfilled()) playField->boardFilled();
}

bool PickAndDrop::Allfilled() {
  // The board cells are left out of the query rather than switched off for it: a cell switched
  // off, even for a moment, loses its contact with a tile being dropped onto it.
  PhysicsSystem& physics = engine().physics();
  const SceneObject* placed = &playField->placedTiles();
  for (SceneObject* cell : playField->boardCells().children()) {
    if (!cell->getComponent<Collider>()) continue;
    const Vec3 at = cell->position();
    // Only the outline of a cell of a tile on the board covers: a hint copy lies under the
    // board container, not among the placed tiles, and a tile still held by the player has its
    // outlines off while it is carried (the tile being dropped has them on again).
    bool covered = false;
    for (Collider* hit : physics.circleQuery({at.x, at.y}, 0.01f)) {
      const SceneObject* tile = hit->object().parent();
      if (tile && tile->parent() == placed && dynamic_cast<PolygonCollider*>(hit)) covered = true;
    }
    if (!covered) return false;
  }
  return true;
}

}  // namespace trigon
