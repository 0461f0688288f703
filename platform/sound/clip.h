// A sound clip: mono float samples at a fixed rate, with its loop flag and volume; or, for a
// clip too long to keep whole, a recipe that makes its samples as it plays.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trigon::sound {

inline constexpr int kSampleRate = 44100;

// Makes a clip's samples in order, as the mixer pulls them (on the audio thread). A looping
// stream goes round by itself; it never ends.
class Stream {
 public:
  virtual ~Stream() = default;
  // Writes the next `frames` samples.
  virtual void render(float* out, int frames) = 0;
};

struct Clip {
  std::string name;
  std::vector<float> samples;  // mono, -1..1
  bool loop = false;
  float volume = 1.0f;
  // A streamed clip keeps no samples: every start makes a fresh stream, whose one pass (one
  // turn of a loop) is `streamFrames` long.
  std::function<std::unique_ptr<Stream>()> stream;
  std::size_t streamFrames = 0;

  std::size_t frames() const { return stream ? streamFrames : samples.size(); }
  double seconds() const { return double(frames()) / kSampleRate; }
  bool empty() const { return frames() == 0; }
};

// The first `frames` samples the clip plays from its start (a looping clip goes round).
std::vector<float> renderClip(const Clip& clip, std::size_t frames);

}  // namespace trigon::sound
