// Seedable uniform random numbers for the game (the same seed gives the same run).
#pragma once
#include <cstdint>
#include <random>

namespace trigon {

class Random {
 public:
  explicit Random(uint64_t seed = 20261223u) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [lo, hi].
  float range(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace trigon
