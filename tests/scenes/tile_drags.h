// Placing tiles of the level in play through the pointer, as a player who knows the answer.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/game_manager.h"
#include "level/levels_generator.h"
#include "level/puzzle/solver.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/hosts/headless/headless_host.h"

namespace trigon::testing {

// The level in play's tiles and a solution of it (a reference cell per tile).
struct LevelInPlay {
  puzzle::Layout layout;
  std::vector<puzzle::TileRecord> tiles;
  std::vector<puzzle::Cell> places;
  int startOffset = 0;
};

inline LevelInPlay levelInPlay() {
  GameManager& gm = *GameManager::Instance;
  LevelInPlay l;
  l.layout = gm.levelGen->layoutOf(gm.currentlevel);
  l.tiles = puzzleTilesOf(gm.solution->recordOf(gm.currentlevel));
  l.startOffset = LevelsGenerator::GetYStartNew(l.layout);
  if (auto places = puzzle::solveLevel(l.layout, l.tiles)) l.places = *places;
  return l;
}

// The tile of `colour` under a container (the tray or the board), or none.
inline SceneObject* tileOfColour(SceneObject& container, int colour) {
  for (SceneObject* t : container.children())
    if (!t->destroying() && TilePlacement::tileColour(*t) == colour) return t;
  return nullptr;
}

// The world centre of a board cell of the level in play.
inline Vec2 cellCentre(const LevelInPlay& l, puzzle::Cell c) {
  return GameManager::Instance->levelGen->placement->cellPosition(c.row, c.col, l.startOffset);
}

// Drags the tray tile `index` by its reference cell onto its solution place, then waits as a
// player looking at the board would.
inline void dragTileToItsPlace(HeadlessHost& host, const LevelInPlay& l, size_t index) {
  SceneObject* tile = tileOfColour(*GameManager::Instance->TileBackground, l.tiles[index].color);
  ASSERT_NE(tile, nullptr) << "no tray tile of colour " << l.tiles[index].color;
  Camera& camera = host.engine().camera();
  host.drag(camera.worldToScreen(tile->position().xy()),
            camera.worldToScreen(cellCentre(l, l.places[index])), 10);
  host.run(0.5);
}

}  // namespace trigon::testing
