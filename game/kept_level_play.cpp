// The game controller's side of the kept level: what lies on the board after each drop, and
// putting it back when the level is opened again.
#include <cmath>

#include "game/game_manager.h"
#include "game/kept_level.h"
#include "interaction/deferred_actions.h"
#include "interaction/pick_and_drop.h"
#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

struct LevelData {
  puzzle::Layout layout;
  std::vector<puzzle::TileRecord> tiles;
  int startOffset = 0;
};

LevelData levelData(const GameManager& gm) {
  LevelData d;
  d.layout = gm.levelGen->layoutOf(gm.currentlevel);
  d.tiles = puzzleTilesOf(gm.solution->recordOf(gm.currentlevel));
  d.startOffset = LevelsGenerator::GetYStartNew(d.layout);
  return d;
}

}  // namespace

int GameManager::keptIdentity() const {
  // A daily puzzle is kept under its day; a level from a code is not kept.
  if (const ExtraLevel* extra = extraLevel())
    return extra->kind == ExtraLevel::Kind::Daily ? extra->date.key() : 0;
  return currentlevel;
}

std::string_view GameManager::keptKeys() const {
  const ExtraLevel* extra = extraLevel();
  return extra && extra->kind == ExtraLevel::Kind::Daily ? kKeptDailyKeys : kKeptLevelKeys;
}

std::string GameManager::extraOrLevelName() const {
  if (const ExtraLevel* extra = extraLevel()) return extra->name;
  return "level " + std::to_string(currentlevel);
}

void GameManager::forgetKeptTiles() {
  if (keptIdentity() != 0) clearKeptLevel(engine().prefs(), keptKeys());
}

void GameManager::KeepPlacedTiles() {
  const int id = keptIdentity();
  if (completed || id == 0 || levelTiles_.empty()) return;
  const TilePlacement& p = *levelGen->placement;
  const LevelData d = levelData(*this);
  KeptLevel kept;
  kept.level = id;
  kept.fingerprint = levelFingerprint(d.layout, d.tiles);
  for (size_t i = 0; i < levelTiles_.size(); ++i) {
    SceneObject* tile = levelTiles_[i].get();
    if (!tile || tile->destroying() || tile->parent() != gridTilesBG.get()) continue;
    kept.tiles.push_back({int(i), p.cellAt(tile->position().xy(), d.startOffset)});
  }
  if (keptWritten_ && kept.tiles == lastKept_) return;
  PreferenceStore& prefs = engine().prefs();
  if (kept.tiles.empty())
    clearKeptLevel(prefs, keptKeys());
  else if (!writeKeptLevel(prefs, kept, keptKeys()))
    log::error("the tiles of " + extraOrLevelName() + " lie too far out to be kept");
  lastKept_ = kept.tiles;
  keptWritten_ = true;
}

void GameManager::RestoreKeptTiles() {
  // The tiles just spawned, in the order of the level's tile list; the old ones are on their
  // way out until the end of the frame.
  levelTiles_.clear();
  for (SceneObject* tile : TileBackground->children())
    if (!tile->destroying()) levelTiles_.emplace_back(*tile);
  lastKept_.clear();
  keptWritten_ = false;

  PreferenceStore& prefs = engine().prefs();
  const int id = keptIdentity();
  if (id == 0) return;  // a level from a code is not kept, and leaves the kept ones alone
  const std::optional<KeptLevel> kept = readKeptLevel(prefs, keptKeys());
  if (!kept) return;
  if (kept->level != id) {
    clearKeptLevel(prefs, keptKeys());  // the player moved on to another level (or day)
    return;
  }
  const LevelData d = levelData(*this);
  if (const std::string why = keptLevelMisfit(*kept, d.layout, d.tiles); !why.empty()) {
    log::error("the kept tiles of " + extraOrLevelName() + " were dropped: " + why);
    clearKeptLevel(prefs, keptKeys());
    return;
  }
  const TilePlacement& p = *levelGen->placement;
  for (const KeptTile& t : kept->tiles) {
    SceneObject& tile = *levelTiles_[size_t(t.index)];
    tile.setParent(gridTilesBG.get(), true);
    tile.setLocalScale({1, 1, 1});  // the board's scale, not the tray's
    const Vec2 at = p.cellPosition(t.at.row, t.at.col, d.startOffset);
    tile.setPosition({at.x, at.y, 0});
  }
  // The tray closes its gaps once the tiles of the last level have gone; a board that the
  // kept tiles fill completes as after a drop.
  if (PickAndDrop* handler = PickAndDrop::Instance.get()) {
    handler->PopulateTilesInSlot();
    Ref<PickAndDrop> h(handler);
    Utils::Invoke(0.1f, [h] { h->SetTilesPos(); });
    if (kept->tiles.size() == levelTiles_.size()) Utils::Invoke(1.0f, [h] { h->CheckSolution(); });
  }
  log::info(extraOrLevelName() + ": " + std::to_string(kept->tiles.size()) +
            " kept tiles put back on the board");
}

}  // namespace trigon
