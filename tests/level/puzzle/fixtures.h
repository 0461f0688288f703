// Small boards and tile sets whose solutions are known, shared by the puzzle tests.
#pragma once

#include "level/puzzle/hint_place.h"
#include "level/puzzle/layout.h"
#include "level/puzzle/records.h"

namespace trigon::puzzle::fixtures {

// The first level: nine cells, two tiles, one way to place them.
inline const Layout kFirstBoard = {{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}};
inline const ShapeRows kHook = {{0, 1, 2}, {1}};
inline const ShapeRows kFan = {{0}, {-1, 0, 1, 2}};

// Seven cells: a strip of three along the bottom and a strip of four above is the only cover,
// though the short strip also fits at (1, -1).
inline const Layout kStepBoard = {{-2, -1, 0}, {-1, 0, 1, 2}};
inline const ShapeRows kStrip3 = {{0, 1, 2}};
inline const ShapeRows kStrip4 = {{0, 1, 2, 3}};

// Twelve cells that three tiles cover in exactly two ways.
inline const Layout kTwinBoard = {{-2, -1, 0, 1, 2, 3}, {-1, 0, 1, 2, 3, 4}};
inline const ShapeRows kTwinA = {{0, 1, 2}, {1}};
inline const ShapeRows kTwinB = {{0}, {-1, 0, 1}};
inline const ShapeRows kTwinC = {{0, 1}, {1, 2}};

inline TileRecord tile(int color, const ShapeRows& coord, float initRot, HintPlace hint = {}) {
  return {color, hint.x, hint.y, initRot, coord};
}

inline LevelRecord firstLevel() {
  const HintPlace hint = hintPlace(kFirstBoard, {0, -2});
  return {1, {tile(1, kHook, 0, hint), tile(2, kFan, 180, hint)}};
}

}  // namespace trigon::puzzle::fixtures
