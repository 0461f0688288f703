// Drop decisions, snapping onto the board and the way back to the tray.
#include "interaction/tile_instance.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "interaction/deferred_actions.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tile_piece.h"
#include "level/puzzle/geometry.h"
#include "platform/draw/picture.h"
#include "platform/scene/scene.h"

namespace trigon {

void TileInstance::start() {
  // Sized once the cells exist: the tile builder adds them right after this component.
  TileInPlace.assign(size_t(object().childCount()), 0);
}

void TileInstance::SetTileSortingOrder(int index) {
  for (SceneObject* cell : object().children()) {
    std::vector<Picture*> pictures;
    cell->getComponentsInChildren(pictures);  // shown ones only
    for (Picture* p : pictures) p->order = index;
  }
}

bool TileInstance::droppable() const {
  return std::all_of(TileInPlace.begin(), TileInPlace.end(), [](int v) { return v == 1; });
}

bool TileInstance::droppable1() const {
  for (SceneObject* cell : object().children()) {
    if (auto* piece = cell->getComponent<TilePiece>(); piece && piece->OnAnotherTile) return false;
  }
  return true;
}

void TileInstance::DropTileInGrid(Vec2 center) {
  AudioManager::PlaySound(Sounds::blockPlace);
  object().setPosition({center.x, center.y, 0});
  PickAndDrop& handler = *PickAndDrop::Instance;
  object().setParent(&handler.playField->placedTiles(), true);
  object().setLocalScale({1, 1, 1});  // exactly the board's scale, whatever the tray's was
  SetTileSortingOrder(0);
  handler.PopulateTilesInSlot();
  handler.CheckSolutionNew();
  handler.CheckSolution();
  Ref<PickAndDrop> h = PickAndDrop::Instance;
  Utils::Invoke(0.1f, [h] { h->SetTilesPos(); });
  Utils::Invoke(0.5f, [h] { h->CheckSolutionNew(); });
  Utils::Invoke(1.0f, [h] { h->CheckSolution(); });
}

void TileInstance::ReturnTile() {
  PlayField& field = *PickAndDrop::Instance->playField;
  if (object().parent() == &field.placedTiles()) object().setParent(&field.trayTiles(), true);
  const int k = object().siblingIndex();
  object().setLocalPosition({geometry::traySlotX(k), 0, 0});
  object().setLocalScale({1, 1, 1});  // the tray's own scale: smaller than the board's
  SetTileSortingOrder(0);
}

void returnTilesToTray(SceneObject& tray) {
  for (SceneObject* tile : tray.children()) {
    if (tile->destroying()) continue;
    if (auto* t = tile->getComponent<TileInstance>()) t->ReturnTile();
  }
}

}  // namespace trigon
