// The shared stable sort: the same order as std::stable_sort, ties kept in their first order.
#include "platform/math/stable_sort_by_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace trigon {
namespace {

struct Item {
  int high;
  int low;
  std::string tag;  // moved along with the item, not copied
  bool operator==(const Item&) const = default;
};

TEST(StableSortByKey, OrdersAsStdStableSortDoes) {
  struct Case {
    const char* name;
    int count;
    int spread;  // keys from -spread to spread: a small spread gives many ties
  };
  for (const Case& c :
       {Case{"empty", 0, 3}, Case{"one", 1, 3}, Case{"all equal", 40, 0}, Case{"many ties", 300, 2},
        Case{"few ties", 300, 1000000}, Case{"the int range", 200, 2147483647}}) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(-c.spread, c.spread);
    std::vector<Item> items;
    for (int i = 0; i < c.count; ++i)
      items.push_back({key(random), key(random), "item " + std::to_string(i)});
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) {
      return std::pair(a.high, a.low) < std::pair(b.high, b.low);
    });
    stableSortByKey(items, [](const Item& i) { return ordered(i.high, i.low); });
    EXPECT_EQ(items, expected);
  }
}

TEST(StableSortByKey, OrderedIntsSortAsTheIntsDo) {
  const std::vector<int> rising = {-2147483647 - 1, -1000, -1, 0, 1, 1000, 2147483647};
  for (size_t i = 1; i < rising.size(); ++i) {
    EXPECT_LT(ordered(rising[i - 1]), ordered(rising[i]));
    EXPECT_LT(ordered(rising[i - 1], 2147483647), ordered(rising[i], -2147483647 - 1));
  }
}

}  // namespace
}  // namespace trigon
