// The solution file's records: each level's tiles with colour, hint place and shape.
#pragma once

#include <cmath>
#include <vector>

#include "level/puzzle/tile_shape.h"

namespace trigon::puzzle {

struct TileRecord {
  int color = 1;
  float hintX = 0.0f;  // lattice coordinates of the level's hint place
  float hintY = 0.0f;
  float initRot = 0.0f;  // 0: reference cell on an upright board cell, 180: on a turned one
  ShapeRows coord;

  // Read as a whole number of degrees: 180.5 still counts as 180.
  TileShape shape() const { return TileShape(coord, std::trunc(initRot) != 180.0f); }
  bool operator==(const TileRecord&) const = default;
};

struct LevelRecord {
  int levelNo = 0;
  std::vector<TileRecord> tiles;  // in tray order; the first one is the hint tile
  bool operator==(const LevelRecord&) const = default;
};

}  // namespace trigon::puzzle
