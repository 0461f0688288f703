// Mixes the music voice and the effect voice into one mono stream, for an audio device or a file.
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace trigon::sound {

namespace {

constexpr float kFadeStep = 1.0f / Mixer::kFadeFrames;
// Voices still fading out at once on one output; a player hammering one button cannot grow the
// list, the quietest makes room.
constexpr std::size_t kMaxFading = 4;
constexpr float kSilence = 1e-3f;
// The mix stays untouched up to this level; above it, peaks bend smoothly towards full scale
// instead of being cut flat when the music and an effect peak together.
constexpr float kKnee = 0.8f;

float limited(float x) {
  const float a = std::abs(x);
  if (a <= kKnee) return x;
  const float room = 1.0f - kKnee;
  return std::copysign(kKnee + room * std::tanh((a - kKnee) / room), x);
}

std::size_t indexOf(Output output) {
  return output == Output::Music ? 0 : 1;
}

}  // namespace

Mixer::Mixer() {
  for (Channel& c : channels_) c.fading.reserve(kMaxFading);
}

void Mixer::start(Output output, std::shared_ptr<const Clip> clip) {
  std::lock_guard lock(mutex_);
  Channel& channel = channels_[indexOf(output)];
  cutOff(channel);
  if (!clip || clip->empty()) return;
  // A stream's first sample is not known before it plays; it fades in to be safe.
  const bool silentStart = !clip->stream && std::abs(clip->samples.front()) < kSilence;
  Voice voice;
  if (clip->stream) voice.stream = clip->stream();
  voice.clip = std::move(clip);
  voice.level = silentStart ? kFadeFrames : 0;
  voice.target = kFadeFrames;
  channel.current = std::move(voice);
}

void Mixer::stop(Output output) {
  std::lock_guard lock(mutex_);
  cutOff(channels_[indexOf(output)]);
}

bool Mixer::isPlaying(Output output) const {
  std::lock_guard lock(mutex_);
  return channels_[indexOf(output)].current.clip != nullptr;
}

void Mixer::cutOff(Channel& channel) {
  if (!channel.current.clip) return;
  channel.current.target = 0;
  if (channel.fading.size() == kMaxFading) {
    auto quietest =
        std::min_element(channel.fading.begin(), channel.fading.end(),
                         [](const Voice& a, const Voice& b) { return a.level < b.level; });
    *quietest = std::move(channel.current);
  } else {
    channel.fading.push_back(std::move(channel.current));
  }
  channel.current = Voice{};
}

float Mixer::next(Voice& voice) {
  const Clip& clip = *voice.clip;
  float raw;
  if (voice.stream) {
    if (voice.blockAt == voice.block.size()) {
      voice.stream->render(voice.block.data(), int(voice.block.size()));
      voice.blockAt = 0;
    }
    raw = voice.block[voice.blockAt++];
  } else {
    raw = clip.samples[voice.position];
  }
  const float sample = raw * clip.volume * float(voice.level) * kFadeStep;
  if (voice.level < voice.target) {
    ++voice.level;
  } else if (voice.level > voice.target) {
    --voice.level;
  }
  if (++voice.position == clip.frames()) {
    if (clip.loop) {
      voice.position = 0;  // a stream goes round by itself
    } else {
      voice.stream.reset();
      voice.clip.reset();
    }
  }
  return sample;
}

void Mixer::render(float* out, int frames) {
  std::lock_guard lock(mutex_);
  std::fill(out, out + std::max(frames, 0), 0.0f);
  for (Channel& channel : channels_) {
    for (int i = 0; i < frames && channel.current.clip; ++i) out[i] += next(channel.current);
    for (Voice& voice : channel.fading) {
      for (int i = 0; i < frames && voice.clip && voice.level > 0; ++i) out[i] += next(voice);
    }
    std::erase_if(channel.fading, [](const Voice& v) { return !v.clip || v.level == 0; });
  }
  for (int i = 0; i < frames; ++i) out[i] = limited(out[i]);
}

}  // namespace trigon::sound
