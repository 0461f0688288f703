// Hints: points granted once, spent one per hint, refilled when none are left; the flashing
// copy of the level's first tile at its solution place.
#include "game/game_manager.h"
#include "interaction/tile_instance.h"
#include "interaction/tile_piece.h"
#include "level/solution_generator.h"
#include "platform/draw/picture.h"
#include "platform/physics/collider.h"
#include "platform/scene/catching.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"

namespace trigon {

void GameManager::HintClicked() {
  PreferenceStore& prefs = use<PreferenceStore>();
  if (prefs.getInt("HintCount") <= 0) {
    prefs.setInt("HintCount", 5);
    HintText->text = "5";
    return;
  }
  // Taken by the store from what it holds: another copy may have spent the last point just now,
  // and then no hint is shown.
  if (!prefs.spendInt("HintCount", 1)) {
    HintText->text = std::to_string(prefs.getInt("HintCount"));
    return;
  }
  // A level whose hint cannot be shown costs no point.
  undoOnFailure([&] { UseHint(); },
                [&] {
                  prefs.addInt("HintCount", 1);
                  HintText->text = std::to_string(prefs.getInt("HintCount"));
                });
  HintText->text = std::to_string(prefs.getInt("HintCount"));
  HintBtn->interactable = false;
  UsedHint = true;
}

void GameManager::UseHint() {
  const Vec2 p = solution->GetHintCenter(currentlevel);
  SceneObject& copy = solution->GetHintTile(currentlevel);
  if (auto* drag = copy.getComponent<TileInstance>()) copy.removeComponent(*drag);
  copy.setParent(gridBackground.get(), true);
  copy.setPosition({p.x, p.y, 0});
  // One action shared by every flashing picture: the first to finish takes the copy away.
  ObjectRef copyRef(copy);
  auto destroyCopy = [copyRef] {
    if (SceneObject* c = copyRef.get()) c->destroy();
  };
  for (SceneObject* cell : copy.children()) {
    if (auto* piece = cell->getComponent<TilePiece>()) cell->removeComponent(*piece);
    // The copy only shows where the tile goes: it must never cover a board cell nor be taken
    // for one. Removal waits for the end of the frame, so the shapes go off at once.
    std::vector<Collider*> shapes;
    cell->getComponentsInChildren(shapes, true);
    for (Collider* shape : shapes) {
      shape->setEnabled(false);
      shape->object().removeComponent(*shape);
    }
    for (SceneObject* variant : cell->children()) {
      if (!variant->shown()) continue;
      auto* picture = variant->getComponent<Picture>();
      if (!picture) continue;
      const Color c = picture->color;
      tweens::color(*picture, {c.r, c.g, c.b, 0.6f}, 0.65f)
          .setLoopPingPong(5)
          .setOnComplete(destroyCopy);
    }
  }
}

}  // namespace trigon
