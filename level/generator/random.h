// A seeded random source whose sequence is the same on every platform and standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace trigon::levelgen {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // Uniform in lo..hi inclusive. The library's distributions differ between vendors, so the
  // engine's raw output is reduced here.
  int between(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(engine_() % span);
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
  std::mt19937_64 engine_;
};

}  // namespace trigon::levelgen
