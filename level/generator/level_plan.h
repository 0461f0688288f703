// The difficulty curve: how many tiles, rows and cells per tile each level number gets.
#pragma once

namespace trigon::levelgen {

struct LevelPlan {
  int levelNo = 1;
  int tiles = 2;
  int rows = 2;
  int minCells = 3;  // cells per tile
  int maxCells = 5;
  bool unique = true;         // exactly one solution is required
  int cutsPerOutline = 4000;  // tries at cutting one outline before the next is taken
};

LevelPlan planFor(int levelNo);

}  // namespace trigon::levelgen
