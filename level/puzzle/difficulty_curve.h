// The difficulty curve of a level set: W+ per block of ten levels, how closely it climbs with
// the level number, and the shape the game's hundred levels are made to.
#pragma once

#include <string>
#include <vector>

#include "level/puzzle/difficulty.h"

namespace trigon::puzzle {

// Spearman's rank correlation (tied values share their mean rank); 0 when either side is flat.
double rankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

double median(std::vector<double> values);

struct CurveSummary {
  std::vector<double> blockMedians;  // median W+ of levels 1-10, 11-20, ...
  double rankCorrelation = 0;        // of W+ with the level number, from `rankedFrom` on
  int rankedFrom = 11;
};

// `figures[i]` is level i + 1's.
CurveSummary summariseCurve(const std::vector<Difficulty>& figures, int rankedFrom = 11);

// The summary as levelcheck prints it.
std::string curveLine(const CurveSummary& summary);

// Where the hundred levels miss the curve they are made to, one line each: teaching levels
// 1-10 solved by forced moves (median W+ 0), 11-30 at most one coin flip, 31-60 between 0.5
// and 2, 61-85 between 1 and 4, 86-100 at least 2 with two guesses or more, level 100 at least
// 6 and the hardest of all; each block median above the one before from level 31 on, and a
// rank correlation of at least 0.8 over levels 11-100.
std::vector<std::string> curveMisses(const std::vector<Difficulty>& figures);

}  // namespace trigon::puzzle
