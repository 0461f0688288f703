// Picking and carrying tiles, the tray layout and the two board fill tests.
#include "interaction/pick_and_drop.h"

#include <algorithm>

#include "interaction/grab.h"
#include "interaction/haptics.h"
#include "interaction/landing.h"
#include "interaction/tile_instance.h"
#include "level/puzzle/geometry.h"
#include "platform/input/pointer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_system.h"

namespace trigon {

void PickAndDrop::Pick() {
  Pointer& pointer = use<Pointer>();
  Camera& camera = use<Camera>();
  if (pointer.wentDown()) {
    const Vec2 p = pointer.position();
    if (UiSystem* ui = use<UiSystem>(); ui && ui->takesPointer(camera.screenToCanvas(p))) return;
    // The cell under the press, or a tray tile's nearest one within a finger's reach.
    const Vec2 w = camera.screenToWorld(p);
    PlayField* field = playField.get();
    SceneObject* cell =
        tileCellToTake(use<PhysicsSystem>(), w, field ? &field->trayTiles() : nullptr);
    if (!cell) return;
    Picked = cell->parent();
    SceneObject& tile = *Picked;
    const Vec2 at = tile.position().xy();
    // A tray tile takes the board's scale at once, about the point gripped, so that what is
    // carried is what lands; its drawing grows from the tray's size.
    const float scale = tile.lossyScale().x;
    Vec2 diff = at - w;
    if (scale > 0 && scale != 1) {
      const Vec3 local = tile.localScale();
      tile.setLocalScale({local.x / scale, local.y / scale, 1});
      diff = diff * (1 / scale);
    }
    startDiff = diff;
    lifting_ = pointer.touch();
    moved_ = false;
    pressedAt_ = p;
    lift_ = 0;
    ToogleCol(false);
    tile.getComponent<TileInstance>()->SetTileSortingOrder(1);
    look_.begin(tile, at - (w + diff), scale > 0 ? scale : 1);  // Move() follows it this frame
  } else if (pointer.wentUp()) {
    SceneObject* tile = Picked.get();
    PlayField* field = playField.get();
    releaseCheck_ = {};
    Vec2 releasedAt{};
    float releasedScale = 1;
    if (tile && field) {
      releaseCheck_ = checkLanding(*tile, field->boardCells(), field->placedTiles());
      releasedAt = tile->position().xy();
      releasedScale = tile->lossyScale().x;
    }
    ToogleCol(true);
    if (!droppedNotify.empty()) droppedNotify.raise();
    if (tile && field) {
      const bool snapped = tile->parent() == &field->placedTiles();
      look_.end(*tile, releasedAt, releasedScale, releaseCheck_, &field->boardCells());
      if (snapped)
        playHaptic(use<PreferenceStore>(), use<Vibration>(), Haptic::Snap);
      else if (look_.tint())
        playHaptic(use<PreferenceStore>(), use<Vibration>(), Haptic::Miss);
    }
    Picked = ObjectRef();
  }
}

void PickAndDrop::Move() {
  SceneObject* tile = Picked.get();
  if (!tile) return;
  const Camera& camera = use<Camera>();
  const Vec2 px = use<Pointer>().position();
  const Vec2 w = camera.screenToWorld(px);
  const float points = camera.pixelRatio();
  if (!moved_) {
    const Vec2 d = px - pressedAt_;
    moved_ = d.x * d.x + d.y * d.y > kMovePoints * kMovePoints * points * points;
  }
  // In points, so that it clears a finger on any framing; not before the finger moves, so that
  // a tap or a hold on a placed tile leaves it in place.
  const float liftTarget = touchLift(camera);
  if (lifting_ && moved_ && !use<Pointer>().wentDown())
    lift_ = std::min(liftTarget, lift_ + deltaTime() * liftTarget / kLiftSeconds);
  lift_ = std::min(lift_, liftTarget);
  tile->setPosition({w.x + startDiff.x, w.y + startDiff.y + lift_, 0});
  look_.follow(*tile, playField.get());
}

float PickAndDrop::touchLift(const Camera& camera) {
  return kTouchLiftPoints * camera.pixelRatio() / camera.pixelsPerWorldUnit();
}

float PickAndDrop::deltaTime() const {
  return use<FrameClock>().deltaTime();
}

void PickAndDrop::requestFrame() {
  use<FrameClock>().requestFrame();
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
  PhysicsSystem& physics = use<PhysicsSystem>();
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
      if (tile && tile->parent() == placed && hit->as<PolygonCollider>()) covered = true;
    }
    if (!covered) return false;
  }
  return true;
}

}  // namespace trigon
