// Placing tiles of the level in play through the pointer, as a player who knows the answer.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/game_manager.h"
#include "level/puzzle/solver.h"
#include "level/tile_placement.h"
#include "platform/hosts/headless/headless_host.h"

namespace trigon::testing {

// The level in play's tables, read through the game's view of it, and a solution of it (a
// reference cell per tile).
struct SolvedLevel {
  puzzle::Layout layout;
  std::vector<puzzle::TileRecord> tiles;
  std::vector<puzzle::Cell> places;
  int startOffset = 0;
};

inline SolvedLevel solvedLevel() {
  const trigon::LevelInPlay& inPlay = *GameManager::Instance;
  SolvedLevel l;
  l.layout = inPlay.layout();
  l.tiles = inPlay.tiles();
  l.startOffset = inPlay.startOffset();
  if (auto places = puzzle::solveLevel(l.layout, l.tiles)) l.places = *places;
  return l;
}

// Drags the tray tile `index` by its reference cell onto its solution place, then waits as a
// player looking at the board would.
inline void dragTileToItsPlace(HeadlessHost& host, const SolvedLevel& l, size_t index) {
  SceneObject* tile = GameManager::Instance->trayTileOfColour(l.tiles[index].color);
  ASSERT_NE(tile, nullptr) << "no tray tile of colour " << l.tiles[index].color;
  Camera& camera = host.engine().camera();
  host.drag(camera.worldToScreen(tile->position().xy()),
            camera.worldToScreen(GameManager::Instance->cellCentre(l.places[index])), 10);
  host.run(0.5);
}

}  // namespace trigon::testing
