// A sound clip: mono float samples at a fixed rate, with its loop flag and volume.
#pragma once
#include <string>
#include <vector>

namespace trigon::sound {

inline constexpr int kSampleRate = 44100;

struct Clip {
  std::string name;
  std::vector<float> samples;  // mono, -1..1
  bool loop = false;
  float volume = 1.0f;
  double seconds() const { return double(samples.size()) / kSampleRate; }
};

}  // namespace trigon::sound
