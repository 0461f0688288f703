// Undo: the tiles on the board go back to the tray one by one, last placed first.
#include <algorithm>

#include "game/game_manager.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tile_instance.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace trigon {

void GameManager::notePlacements() {
  SceneObject* board = gridTilesBG.get();
  std::erase_if(placed_, [board](const Placement& p) {
    const SceneObject* t = p.tile.get();
    return !t || t->destroying() || t->parent() != board;
  });
  if (!board) return;
  for (SceneObject* tile : board->children()) {
    if (tile->destroying()) continue;
    const Vec3 at = tile->position();
    auto it = std::find_if(placed_.begin(), placed_.end(),
                           [tile](const Placement& p) { return p.tile.get() == tile; });
    if (it != placed_.end() && it->at == at) continue;
    if (it != placed_.end()) placed_.erase(it);
    placed_.push_back({ObjectRef(*tile), at});
  }
  showUndoState();
}

std::vector<SceneObject*> GameManager::placementOrder() {
  notePlacements();
  std::vector<SceneObject*> order;
  for (const Placement& p : placed_) order.push_back(p.tile.get());
  return order;
}

void GameManager::showUndoState() {
  if (Button* undo = UndoBtn.get()) undo->interactable = !completed && !placed_.empty();
}

void GameManager::Undo() {
  if (completed) return;
  PickAndDrop* handler = PickAndDrop::Instance.get();
  if (handler && handler->Picked) return;  // the tile in the hand goes where it is let go
  notePlacements();
  if (placed_.empty()) return;
  SceneObject* tile = placed_.back().tile.get();
  placed_.pop_back();
  if (auto* t = tile->getComponent<TileInstance>()) t->ReturnTile();
  if (handler) {
    // The board's count follows at once: a fill test still pending from the last drop must
    // not find the board as it was.
    handler->PopulateTilesInSlot();
    handler->SetTilesPos();
  }
  keepBoard();
  showUndoState();
}

}  // namespace trigon
