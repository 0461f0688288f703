// Small helpers shared by the sound tests: made-up clips and measurements of rendered sound.
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/clip.h"

namespace trigon::sound::testing {

// A clip holding one value throughout; it does not begin at silence, so the mixer fades it in.
inline std::shared_ptr<const Clip> constantClip(std::string name, float value, int frames,
                                                bool loop = false, float volume = 1.0f) {
  return std::make_shared<const Clip>(
      Clip{std::move(name), std::vector<float>(frames, value), loop, volume});
}

// A clip rising from silence by `step` per sample: every sample is distinct, so a skipped or
// repeated sample shows.
inline std::shared_ptr<const Clip> rampClip(std::string name, int frames, float step,
                                            bool loop = false, float volume = 1.0f) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = step * float(i);
  return std::make_shared<const Clip>(Clip{std::move(name), std::move(samples), loop, volume});
}

inline float largestJump(const std::vector<float>& s) {
  float jump = 0;
  for (std::size_t i = 1; i < s.size(); ++i) jump = std::max(jump, std::abs(s[i] - s[i - 1]));
  return jump;
}

inline float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return float(std::sqrt(sum / double(count)));
}

}  // namespace trigon::sound::testing
