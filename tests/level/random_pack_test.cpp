// The random level packs that the autoplay check plays: each one passes the level checker, and
// a few seeds between them hold every kind of board and tile a designer may write.
#include "level/generator/random_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "level/puzzle/level_check.h"
#include "level/puzzle/level_files.h"

namespace trigon::testing {
namespace {

constexpr int kPackLevels = 10;

TEST(RandomPack, EveryPackPassesTheCheckerAndTheSeedsCoverEveryKind) {
  std::set<std::string> kinds;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    const levelgen::RandomPack pack = levelgen::makeRandomPack(seed, kPackLevels);
    // Read back as the files say, so that both forms of the solution file are checked.
    const auto levels = puzzle::readLevels(pack.levelsText());
    const auto records = puzzle::readSolutionData(pack.solutionText());
    const puzzle::LevelSetReport report =
        puzzle::checkLevelSet(levels, records, {kPackLevels, kPackLevels + 1});
    EXPECT_TRUE(report.ok()) << report.problems.front();
    EXPECT_EQ(report.passed, kPackLevels);

    kinds.insert(pack.wrapped ? "wrapped" : "plain");
    for (const auto& [no, layout] : levels) {
      kinds.insert(std::to_string(layout.size()) + " rows");
      for (const auto& row : layout) {
        if (row.empty()) kinds.insert("an empty row");
        if (!std::is_sorted(row.begin(), row.end())) kinds.insert("columns out of order");
        if (!row.empty() && *std::min_element(row.begin(), row.end()) < 0)
          kinds.insert("negative columns");
        if (!row.empty() && int(row.size()) != *std::max_element(row.begin(), row.end()) -
                                                   *std::min_element(row.begin(), row.end()) + 1)
          kinds.insert("a gap in a row");
      }
    }
    for (const auto& record : records) {
      std::map<std::vector<puzzle::Cell>, puzzle::ShapeRows> named;  // shape -> first naming
      for (const auto& tile : record.tiles) {
        kinds.insert("rotation " + std::to_string(int(tile.initRot)));
        puzzle::ShapeRows sorted = tile.coord;
        for (auto& row : sorted) std::sort(row.begin(), row.end());
        const auto [at, fresh] = named.emplace(tile.shape().congruenceKey(), sorted);
        if (!fresh && at->second != sorted) kinds.insert("one shape, two reference cells");
      }
    }
  }
  for (const char* kind :
       {"wrapped", "plain", "2 rows", "3 rows", "4 rows", "5 rows", "an empty row",
        "columns out of order", "negative columns", "a gap in a row", "rotation 0", "rotation 180",
        "one shape, two reference cells"})
    EXPECT_TRUE(kinds.count(kind)) << kind;
}

}  // namespace
}  // namespace trigon::testing
