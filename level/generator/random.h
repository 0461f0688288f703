// A seeded random source whose sequence is the same on every platform and standard library.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace trigon::levelgen {

// SplitMix64: a seed is one word, so the generator can give each of thousands of cuts a
// source of its own at no cost (a Mersenne twister fills 312 words first).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  // Uniform in lo..hi inclusive. The library's distributions differ between vendors, so the
  // raw output is reduced here.
  int between(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(next() % span);
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[between(0, i)]);
    }
  }

  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[between(0, static_cast<int>(items.size()) - 1)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace trigon::levelgen
