// A small seeded random source for effects: the same seed gives the same particles on every
// machine (the standard distributions are allowed to differ between libraries).
#pragma once
#include <cstdint>

namespace trigon::fx {

class EffectRandom {
 public:
  explicit EffectRandom(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float unit() { return float(next() >> 40) / float(1ull << 24); }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return int(next() % uint64_t(n)); }
  float sign() { return (next() & 1) ? 1.0f : -1.0f; }

 private:
  uint64_t state_;
};

// Mixes a seed with a counter, so that neighbouring counters give unrelated streams.
inline uint64_t mixSeed(uint64_t seed, uint64_t counter) {
  return EffectRandom(seed ^ (counter * 0xD1B54A32D192ED03ull)).next();
}

}  // namespace trigon::fx
