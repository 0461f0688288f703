// The curve summary: block medians and the rank correlation with tied values.
#include "level/puzzle/difficulty_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trigon::puzzle {
namespace {

TEST(RankCorrelation, SharesTheRankOfTiedValues) {
  const std::vector<double> levels = {1, 2, 3, 4, 5};
  EXPECT_DOUBLE_EQ(rankCorrelation(levels, {0.5, 1, 2, 4, 9}), 1);
  EXPECT_DOUBLE_EQ(rankCorrelation(levels, {5, 4, 3, 2, 1}), -1);
  // Ranks 1.5 1.5 3.5 3.5 5 against 1..5: 9 / sqrt(10 * 9).
  EXPECT_NEAR(rankCorrelation(levels, {0, 0, 1, 1, 2}), 9 / std::sqrt(90.0), 1e-12);
  EXPECT_EQ(rankCorrelation(levels, {1, 1, 1, 1, 1}), 0) << "a flat curve ranks nothing";
}

TEST(CurveSummary, TakesTheMedianOfEachTenAndRanksFromLevelEleven) {
  std::vector<Difficulty> figures(25);
  for (int i = 0; i < 25; ++i) figures[i].wPlus = i < 10 ? 0 : (i < 20 ? 0.5 * (i % 4) : 3);
  figures[3].wPlus = 7;  // one hard teaching level moves neither its median nor the ranking
  const CurveSummary s = summariseCurve(figures);
  ASSERT_EQ(s.blockMedians.size(), 3u);
  EXPECT_EQ(s.blockMedians[0], 0);
  EXPECT_EQ(s.blockMedians[1], 1);  // 1 1.5 0 0.5 1 1.5 0 0.5 1 1.5 (levels 11-20)
  EXPECT_EQ(s.blockMedians[2], 3);
  std::vector<double> ranked, levels;
  for (int i = 10; i < 25; ++i) {
    levels.push_back(i + 1);
    ranked.push_back(figures[i].wPlus);
  }
  EXPECT_DOUBLE_EQ(s.rankCorrelation, rankCorrelation(levels, ranked));
}

}  // namespace
}  // namespace trigon::puzzle
