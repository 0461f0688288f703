// The board and tile builder: the lattice geometry and the creation of board cells and tiles.
#pragma once
#include <cmath>

#include "level/level_data.h"
#include "level/puzzle/lattice.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class TilePlacement : public ComponentOf<TilePlacement> {
 public:
  TRIGON_COMPONENT(TilePlacement)

  float originX = 0;
  float originY = 1.8f;
  float xOffset = 0.45f;
  float yOffset = 0.75f;
  ObjectRef TileBackground;  // the board-cell template
  ObjectRef TileObj;         // the tile-cell template
  ObjectRef TileRoot;        // the tile template: the root that carries the tile's behaviour
  float xmin = 0.1f;
  float ymin = 0.05f;

  // Logs an error when the lattice is not the one the drop rule is made for; the game checks
  // its board builder with it at start.
  void checkDropLattice() const;

  // The world centre of board cell (row, col) on a board whose rows start at `startY`.
  Vec2 cellPosition(int row, int col, int startY) const {
    return {originX + xOffset * float(col), (originY + float(startY)) + yOffset * float(row)};
  }
  // The other way: a world point in lattice steps (x in columns, y in rows), on a board whose
  // rows start at `startY`.
  Vec2 latticeCoordinates(Vec2 world, int startY) const {
    return {(world.x - originX) / xOffset, (world.y - originY - float(startY)) / yOffset};
  }
  // The board cell whose centre is nearest a world point.
  puzzle::Cell cellAt(Vec2 world, int startY) const {
    const Vec2 c = latticeCoordinates(world, startY);
    return {int(std::lround(c.y)), int(std::lround(c.x))};
  }
  // Creates the cells of `levelConfig` under `parent` (none: at the top of the scene).
  void SetLevelWithConfig(const LevelLayout& levelConfig, int startY, SceneObject* parent);
  // A new tile named "Tile" (a copy of TileRoot with one copy of TileObj per cell) at the
  // world origin, with no parent.
  SceneObject& SetTileConfig(const std::vector<std::vector<int>>& levelConfig, int color, int Rot);
  // The authoring command "genrateTile": a two-row test board of nine cells at the top.
  void Test();

  // A cell of a tile made by SetTileConfig (a tray tile, a placed one or a hint copy).
  static bool isTileCell(const SceneObject& cell);
  // The colour (from 1) that a tile cell made by SetTileConfig shows; 0 when none.
  static int shownColour(const SceneObject& cell);
  // The colour a tile shows (that of its first cell); 0 for a tile without cells.
  static int tileColour(const SceneObject& tile);
};

}  // namespace trigon
