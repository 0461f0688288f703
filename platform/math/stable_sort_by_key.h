// A stable sort by a whole-number key: the items come out by rising key, equal keys in the order
// they had, as std::stable_sort leaves them. All callers share one sort of (key, place) pairs:
// a std::stable_sort of each item type costs the browser build about 5 KB of code.
#pragma once
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace trigon {

// An int as a key part that sorts as the int does.
constexpr std::uint32_t ordered(int v) {
  return std::uint32_t(v) ^ 0x80000000u;
}
// Two ints as one key: by `high`, then by `low`.
constexpr std::uint64_t ordered(int high, int low) {
  return std::uint64_t(ordered(high)) << 32 | ordered(low);
}

namespace detail {

struct KeyedPlace {
  std::uint64_t key;
  std::uint32_t place;
  friend auto operator<=>(const KeyedPlace&, const KeyedPlace&) = default;
};

// `keyed` by key, then by place; every place then holds the place it takes its item from.
inline void sortKeyed(std::vector<KeyedPlace>& keyed) {
  std::sort(keyed.begin(), keyed.end());
}

}  // namespace detail

template <class T, class KeyOf>
void stableSortByKey(std::vector<T>& items, KeyOf keyOf) {
  const std::size_t n = items.size();
  if (n < 2) return;
  std::vector<detail::KeyedPlace> keyed(n);
  for (std::size_t i = 0; i < n; ++i)
    keyed[i] = {std::uint64_t(keyOf(std::as_const(items[i]))), std::uint32_t(i)};
  detail::sortKeyed(keyed);
  // Moves each item to its place along the cycles of the order, in place.
  for (std::size_t i = 0; i < n; ++i) {
    if (keyed[i].place == i) continue;
    T held = std::move(items[i]);
    std::size_t to = i;
    for (;;) {
      const std::size_t from = keyed[to].place;
      keyed[to].place = std::uint32_t(to);
      if (from == i) {
        items[to] = std::move(held);
        break;
      }
      items[to] = std::move(items[from]);
      to = from;
    }
  }
}

}  // namespace trigon
