// The first ten levels teach with two or three small tiles; after that the tile count, board
// height and tile size climb towards seven tiles on five rows, with an easier level opening
// each ten so the player gets a breather.
#include "level/generator/level_plan.h"

#include <algorithm>

namespace trigon::levelgen {

LevelPlan planFor(int levelNo) {
  LevelPlan plan;
  plan.levelNo = levelNo;
  if (levelNo <= 10) {
    plan.tiles = levelNo <= 5 ? 2 : 3;
    plan.rows = levelNo <= 3 || levelNo == 6 ? 2 : 3;
    plan.maxCells = levelNo <= 5 ? 5 : 4;
    plan.unique = false;
    return plan;
  }
  const int step = levelNo - 11;          // 0 .. 89
  plan.tiles = 3 + (step * 4 + 45) / 90;  // 3 at level 11 .. 7 near level 100
  plan.tiles = std::min(plan.tiles, 7);
  if (levelNo % 10 == 1 && levelNo > 11) plan.tiles -= 1;
  if (levelNo < 31) {
    plan.rows = 3;
  } else if (levelNo < 56) {
    plan.rows = levelNo % 3 == 0 ? 3 : 4;
  } else if (levelNo < 81) {
    plan.rows = levelNo % 3 == 0 ? 4 : 5;
  } else {
    plan.rows = 5;
  }
  plan.minCells = levelNo < 40 ? 3 : 4;
  plan.maxCells = std::min(8, 5 + step / 25);
  return plan;
}

}  // namespace trigon::levelgen
