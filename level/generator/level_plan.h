// The difficulty curve: how many tiles, rows and cells per tile each level number gets, and how
// hard it is meant to feel (W+, the guesses a person can expect to take back).
#pragma once

#include <string>
#include <vector>

namespace trigon::levelgen {

struct LevelPlan {
  int levelNo = 1;
  int tiles = 2;
  int rows = 2;
  int minCells = 3;  // cells per tile
  int maxCells = 5;
  bool unique = true;         // exactly one solution is required
  int cutsPerOutline = 4000;  // tries at cutting one outline before the next is taken
  // The W+ aimed at, and how far from it a level may land.
  double wPlus = 0;
  double wPlusSlack = 0;
  double maxW = 1e9;     // W, without region counting, at most this (teaching levels)
  int minGuesses = 0;    // guess points on the way to the solution, at least this
  bool atLeast = false;  // any W+ from `wPlus` up will do (the hardest level)
  std::vector<std::string> outlinesFirst;  // tried before the others, in this order
  std::vector<std::string> outlinesLeft;   // not used for this level
};

LevelPlan planFor(int levelNo);

}  // namespace trigon::levelgen
