// The first ten levels teach with two or three small tiles that every move places by itself.
// From level 11 the aim climbs in half guesses, five levels to a step: a level taken back costs
// a person about one wrong try more every twenty levels, up to eight tiles on five rows. Each
// ten from 21 opens with a breather as hard as the ten before it were, on a board of its own
// ten's size. Level 100 is the hardest of all.
#include "level/generator/level_plan.h"

namespace trigon::levelgen {
namespace {

// W+ aimed at by level: five levels to each half step, the breather half a step below.
double aimFor(int levelNo) {
  if (levelNo <= 13) return 0;
  if (levelNo <= 19) return 0.5;
  if (levelNo == 20) return 1;
  if (levelNo <= 27) return 0.5;
  if (levelNo <= 30) return 1;
  if (levelNo == 100) return 6;
  const int ten = (levelNo - 1) / 10;     // 3 for 31-40, ...
  const int within = (levelNo - 1) % 10;  // 0 is the breather
  const double base = 0.5 * (ten - 2);    // 0.5 for 31-40, 1 for 41-50, ...
  if (ten == 9 && within > 0) return within <= 4 ? 4.5 : 5;
  if (within == 0) return base;
  return within <= 4 ? base + 0.5 : base + 1;
}

}  // namespace

LevelPlan planFor(int levelNo) {
  LevelPlan plan;
  plan.levelNo = levelNo;
  if (levelNo <= 10) {
    plan.tiles = levelNo <= 4 ? 2 : 3;
    plan.rows = levelNo <= 4 || levelNo == 6 ? 2 : 3;
    plan.maxCells = 6;
    plan.maxW = 0.5;
    return plan;
  }
  plan.wPlus = aimFor(levelNo);
  plan.atLeast = levelNo == 100;
  // The pyramid makes the hardest puzzles of all (its slanted sides leave places everywhere):
  // the ten levels before the last leave it to the last.
  if (levelNo == 100) plan.outlinesFirst = {"pyramid"};
  if (levelNo >= 90 && levelNo < 100) plan.outlinesLeft = {"pyramid"};
  plan.minGuesses = levelNo >= 86 ? 2 : 0;
  // The harder the aim, the rarer a cut that lands on it.
  plan.cutsPerOutline = plan.atLeast      ? 40000
                        : plan.wPlus >= 4 ? 16000
                        : plan.wPlus >= 1 ? 8000
                                          : 4000;
  if (levelNo <= 20) {
    plan.tiles = levelNo <= 15 ? 4 : 5;
    plan.rows = 3;
    plan.maxCells = 6;
  } else if (levelNo <= 30) {
    plan.tiles = 5;
    plan.rows = levelNo % 2 == 0 ? 3 : 4;
    plan.maxCells = 6;
  } else if (levelNo <= 50) {
    plan.tiles = levelNo <= 35 ? 5 : 6;
    plan.rows = 4;
    plan.minCells = 4;
    plan.maxCells = 7;
  } else if (levelNo <= 60) {
    plan.tiles = 7;
    plan.rows = levelNo % 2 == 0 ? 4 : 5;
    plan.minCells = 4;
    plan.maxCells = 7;
  } else {
    plan.tiles = levelNo <= 70 ? 7 : 8;
    plan.rows = 5;
    plan.minCells = 4;
    plan.maxCells = levelNo == 100 ? 7 : 8;  // the last on 45 cells, where the pyramid is hardest
  }
  return plan;
}

}  // namespace trigon::levelgen
