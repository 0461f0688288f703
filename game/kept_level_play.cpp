// What lies on the board after each change, and putting it back when the level is opened again.
#include "game/kept_level_play.h"

#include <algorithm>

#include "interaction/deferred_actions.h"
#include "interaction/pick_and_drop.h"
#include "level/tile_placement.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"

namespace trigon {

int KeptLevelPlay::identity() const {
  const LevelInPlay& l = *level;
  // A daily puzzle is kept under its day; a level from a code is not kept.
  if (const ExtraLevel* extra = l.extraLevel())
    return extra->kind == ExtraLevel::Kind::Daily ? extra->date.key() : 0;
  return l.levelNumber();
}

std::string_view KeptLevelPlay::keys() const {
  return level->playingDaily() ? kKeptDailyKeys : kKeptLevelKeys;
}

void KeptLevelPlay::forget() {
  if (identity() != 0) clearKeptLevel(use<PreferenceStore>(), keys());
}

void KeptLevelPlay::addCleared(PreferenceBatch& batch) const {
  if (identity() != 0) batch.push_back(keptLevelCleared(keys()));
}

void KeptLevelPlay::keep() {
  const LevelInPlay& l = *level;
  const int id = identity();
  const std::vector<ObjectRef>& tiles = l.levelTiles();
  if (l.finished() || id == 0 || tiles.empty()) return;
  KeptLevel kept;
  kept.level = id;
  kept.fingerprint = levelFingerprint(l.layout(), l.tiles());
  const std::vector<SceneObject*> placed = l.placedTileList();
  for (size_t i = 0; i < tiles.size(); ++i) {
    SceneObject* tile = tiles[i].get();
    if (!tile || std::find(placed.begin(), placed.end(), tile) == placed.end()) continue;
    kept.tiles.push_back({int(i), l.cellAt(tile->position().xy())});
  }
  if (written_ && kept.tiles == lastKept_) return;
  PreferenceStore& prefs = use<PreferenceStore>();
  if (kept.tiles.empty())
    clearKeptLevel(prefs, keys());
  else if (!writeKeptLevel(prefs, kept, keys()))
    log::error("the tiles of " + l.name() + " lie too far out to be kept");
  lastKept_ = kept.tiles;
  written_ = true;
}

void KeptLevelPlay::restore() {
  lastKept_.clear();
  written_ = false;
  LevelInPlay& l = *level;
  PreferenceStore& prefs = use<PreferenceStore>();
  const int id = identity();
  if (id == 0) return;  // a level from a code is not kept, and leaves the kept ones alone
  const std::optional<KeptLevel> kept = readKeptLevel(prefs, keys());
  if (!kept) return;
  if (kept->level != id) {
    clearKeptLevel(prefs, keys());  // the player moved on to another level (or day)
    return;
  }
  const std::vector<puzzle::TileRecord> tiles = l.tiles();
  if (const std::string why = keptLevelMisfit(*kept, l.layout(), tiles); !why.empty()) {
    log::error("the kept tiles of " + l.name() + " were dropped: " + why);
    clearKeptLevel(prefs, keys());
    return;
  }
  const std::vector<ObjectRef>& spawned = l.levelTiles();
  SceneObject& board = l.placedTiles();
  for (const KeptTile& t : kept->tiles) {
    SceneObject& tile = *spawned.at(size_t(t.index));
    tile.setParent(&board, true);
    tile.setLocalScale({1, 1, 1});  // the board's scale, not the tray's
    const Vec2 at = l.cellCentre(t.at);
    tile.setPosition({at.x, at.y, 0});
  }
  // The tray closes its gaps once the tiles of the last level have gone; a board that the
  // kept tiles fill completes as after a drop.
  if (PickAndDrop* h = handler.get()) {
    h->PopulateTilesInSlot();
    Ref<PickAndDrop> ref(h);
    Utils::Invoke(0.1f, [ref] { ref->SetTilesPos(); });
    if (kept->tiles.size() == spawned.size()) Utils::Invoke(1.0f, [ref] { ref->CheckSolution(); });
  }
  log::info(l.name() + ": " + std::to_string(kept->tiles.size()) +
            " kept tiles put back on the board");
}

}  // namespace trigon
