// Block medians, rank correlation and the curve's targets.
#include "level/puzzle/difficulty_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace trigon::puzzle {
namespace {

// Condenses the difficulty figures of a level set and compares them with the wanted curve.
// summariseCurve takes the median W+ of each block of ten and correlates W+ with the level number,
// for which rankCorrelation compares the ranks that this function assigns. curveLine prints that
// summary, while curveMisses checks bands, single levels and the summary in turn and collects a
// sentence for each miss. Figures are indexed from 0 but levels from 1, so level n is figures[n -
// 1].
std::vector<double> ranks(const std::vector<double>& v) {
  std::vector<std::size_t> order(v.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
  std::vector<double> rank(v.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
    // Positions i to j hold equal values and share their mean rank, counted from 1. For 5, 7, 7, 9
    // the two sevens sit at 1 and 2 and both get (1 + 2) / 2 + 1 = 2.5.
    const double shared = (double(i) + double(j)) / 2 + 1;
    for (std::size_t k = i; k <= j; ++k) rank[order[k]] = shared;
    i = j + 1;
  }
  return rank;
}

std::string number(double v) {
  char text[32];
  // Rounds to two decimals first; %g then drops trailing zeros, so 2.504 prints as 2.5.
  std::snprintf(text, sizeof text, "%g", std::round(v * 100) / 100);
  return text;
}

}  // namespace

double rankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
  if (x.size() != y.size() || x.size() < 2) return 0;
  const std::vector<double> rx = ranks(x), ry = ranks(y);
  const double n = double(x.size());
  // Sharing ranks among ties leaves their sum unchanged, so the mean is (n + 1) / 2 with or
  // without ties.
  const double mean = (n + 1) / 2;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < rx.size(); ++i) {
    sxy += (rx[i] - mean) * (ry[i] - mean);
    sxx += (rx[i] - mean) * (rx[i] - mean);
    syy += (ry[i] - mean) * (ry[i] - mean);
  }
  // A side whose values are all equal has no spread, and the division below would be by zero.
  if (sxx == 0 || syy == 0) return 0;
  return sxy / std::sqrt(sxx * syy);
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

CurveSummary summariseCurve(const std::vector<Difficulty>& figures, int rankedFrom) {
  CurveSummary summary;
  summary.rankedFrom = rankedFrom;
  for (std::size_t from = 0; from < figures.size(); from += 10) {
    std::vector<double> block;
    // The last block may be shorter: 25 figures give blocks of 10, 10 and 5.
    for (std::size_t i = from; i < std::min(figures.size(), from + 10); ++i)
      block.push_back(figures[i].wPlus);
    summary.blockMedians.push_back(median(block));
  }
  std::vector<double> levels, w;
  // rankedFrom is a level number, so 11 starts at index 10; values below 1 start at the first
  // level.
  for (std::size_t i = std::size_t(std::max(0, rankedFrom - 1)); i < figures.size(); ++i) {
    levels.push_back(double(i + 1));
    w.push_back(figures[i].wPlus);
  }
  summary.rankCorrelation = rankCorrelation(levels, w);
  return summary;
}

std::string curveLine(const CurveSummary& summary) {
  std::string line = "curve: median W+ per ten levels";
  for (std::size_t b = 0; b < summary.blockMedians.size(); ++b)
    line += (b ? " " : ": ") + number(summary.blockMedians[b]);
  char tail[96];
  std::snprintf(tail, sizeof tail, "; rank correlation of W+ with the level number from %d: %.2f",
                summary.rankedFrom, summary.rankCorrelation);
  return line + tail;
}

std::vector<std::string> curveMisses(const std::vector<Difficulty>& figures) {
  std::vector<std::string> misses;
  // Returns at once because the checks below index levels up to 100 directly.
  if (figures.size() != 100)
    return {"the curve is made for 100 levels, not " + std::to_string(figures.size())};
  auto blockMedian = [&](int first, int last) {
    std::vector<double> v;
    for (int n = first; n <= last; ++n) v.push_back(figures[n - 1].wPlus);
    return median(v);
  };
  struct Band {
    int first, last;
    double lo, hi;
  };
  // Both ends are inclusive, so the first band demands a median of exactly 0. The 1e9 stands for
  // no upper end, which the message recognises by its 1e8 test and words as "or more".
  for (const Band& band : {Band{1, 10, 0, 0}, Band{11, 30, 0, 0.5}, Band{31, 60, 0.5, 2},
                           Band{61, 85, 1, 4}, Band{86, 100, 2, 1e9}}) {
    const double m = blockMedian(band.first, band.last);
    if (m < band.lo || m > band.hi)
      misses.push_back("levels " + std::to_string(band.first) + "-" + std::to_string(band.last) +
                       ": median W+ " + number(m) + ", wanted " + number(band.lo) +
                       (band.hi < 1e8 ? " to " + number(band.hi) : " or more"));
  }
  for (int n = 86; n <= 100; ++n)
    if (figures[n - 1].g < 2)
      misses.push_back("level " + std::to_string(n) + ": " + number(figures[n - 1].g) +
                       " guesses on the way, wanted 2 or more");
  const double last = figures[99].wPlus;
  if (last < 6) misses.push_back("level 100: W+ " + number(last) + ", wanted 6 or more");
  // A tie with level 100 counts as a miss too, since the last level has to be strictly the
  // hardest.
  for (int n = 1; n < 100; ++n)
    if (figures[n - 1].wPlus >= last)
      misses.push_back("level " + std::to_string(n) + ": W+ " + number(figures[n - 1].wPlus) +
                       ", not below level 100's " + number(last));
  const CurveSummary summary = summariseCurve(figures);
  // A breather opens each ten from 21 on: easier than the level before it, about as hard as
  // the ten before it were.
  for (int n = 21; n <= 91; n += 10) {
    // For level 21 the index is (21 - 11) / 10 = 1, the block of levels 11 to 20, and figures[n -
    // 2] is level 20.
    const double w = figures[n - 1].wPlus, before = summary.blockMedians[(n - 11) / 10];
    if (std::fabs(w - before) > 0.5 || w >= figures[n - 2].wPlus)
      misses.push_back("level " + std::to_string(n) + ": W+ " + number(w) +
                       ", wanted a breather near the " + number(before) +
                       " of the ten before and below level " + std::to_string(n - 1) + "'s " +
                       number(figures[n - 2].wPlus));
  }
  // Block 3 is levels 31 to 40, so the first comparison is with levels 21 to 30.
  for (std::size_t b = 3; b < summary.blockMedians.size(); ++b)
    if (summary.blockMedians[b] <= summary.blockMedians[b - 1])
      misses.push_back("levels " + std::to_string(b * 10 + 1) + "-" + std::to_string(b * 10 + 10) +
                       ": median W+ " + number(summary.blockMedians[b]) + ", not above the " +
                       number(summary.blockMedians[b - 1]) + " of the ten before");
  if (summary.rankCorrelation < 0.8)
    misses.push_back("rank correlation of W+ with the level number " +
                     number(summary.rankCorrelation) + ", wanted 0.8 or more");
  // An unmeasured level makes the medians and the correlation meaningless, so this one sentence
  // replaces all the misses collected above.
  for (const Difficulty& d : figures)
    if (!d.known) return {"a level's difficulty could not be measured"};
  return misses;
}

}  // namespace trigon::puzzle
