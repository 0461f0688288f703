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

// Voices done with that wait for a caller to free them. Each start or stop takes them, so
// only a renderer left alone for long fills the list; past it, a voice is freed where it ends.
constexpr std::size_t kMaxRetired = 32;

}  // namespace

Mixer::Mixer() {
  for (Channel& c : channels_) c.fading.reserve(kMaxFading);
  requests_.reserve(8);
  taken_.reserve(8);
  done_.reserve(kMaxRetired);
  retired_.reserve(kMaxRetired);
}

Mixer::~Mixer() = default;

void Mixer::send(Request request, uint64_t started) {
  const std::size_t channel = request.channel;
  std::vector<Voice> freed;
  freed.reserve(kMaxRetired);  // handed to the renderer in place of the list taken
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    started_[channel].store(started);
    done_.swap(freed);
  }
  // `freed` goes here, on the caller's thread, after the lock.
}

void Mixer::start(Output output, std::shared_ptr<const Clip> clip) {
  Request request;
  request.channel = indexOf(output);
  if (!clip || clip->empty()) {
    send(std::move(request), 0);
    return;
  }
  // A stream's first sample is not known before it plays; it fades in to be safe.
  const bool silentStart = !clip->stream && std::abs(clip->samples.front()) < kSilence;
  Voice& voice = request.voice;
  if (clip->stream) voice.stream = clip->stream();
  voice.clip = std::move(clip);
  voice.level = silentStart ? kFadeFrames : 0;
  voice.target = kFadeFrames;
  voice.id = ++nextId_;
  const uint64_t id = voice.id;
  send(std::move(request), id);
}

void Mixer::stop(Output output) {
  Request request;
  request.channel = indexOf(output);
  send(std::move(request), 0);
}

bool Mixer::isPlaying(Output output) const {
  const std::size_t i = indexOf(output);
  const uint64_t started = started_[i].load();
  return started != 0 && ended_[i].load() != started;
}

void Mixer::retire(Voice&& voice) {
  if (!voice.clip) return;
  if (retired_.size() < retired_.capacity()) retired_.push_back(std::move(voice));
  // else: freed here, which the list's size makes rare
}

bool Mixer::silent() const {
  std::lock_guard lock(mutex_);
  for (const Request& request : requests_)
    if (request.voice.clip) return false;
  return quiet_.load();
}

void Mixer::cutOff(Channel& channel) {
  if (!channel.current.sounds()) {
    retire(std::move(channel.current));
    channel.current = Voice{};
    return;
  }
  channel.current.target = 0;
  if (channel.fading.size() == kMaxFading) {
    auto quietest =
        std::min_element(channel.fading.begin(), channel.fading.end(),
                         [](const Voice& a, const Voice& b) { return a.level < b.level; });
    retire(std::move(*quietest));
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
      voice.ended = true;
    }
  }
  return sample;
}

void Mixer::render(float* out, int frames) {
  {
    // Only swaps and moves under the lock: the callers never wait on the mixing.
    std::lock_guard lock(mutex_);
    taken_.swap(requests_);
    for (const Request& request : taken_)
      if (request.voice.clip) quiet_.store(false);
    std::size_t handed = 0;
    for (; handed < retired_.size() && done_.size() < done_.capacity(); ++handed)
      done_.push_back(std::move(retired_[handed]));
    retired_.erase(retired_.begin(), retired_.begin() + long(handed));
  }
  for (Request& request : taken_) {
    Channel& channel = channels_[request.channel];
    cutOff(channel);
    if (request.voice.clip) channel.current = std::move(request.voice);
  }
  taken_.clear();

  std::fill(out, out + std::max(frames, 0), 0.0f);
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    Channel& channel = channels_[c];
    for (int i = 0; i < frames && channel.current.sounds(); ++i) out[i] += next(channel.current);
    if (channel.current.clip && channel.current.ended) {
      ended_[c].store(channel.current.id);
      retire(std::move(channel.current));
      channel.current = Voice{};
    }
    for (Voice& voice : channel.fading) {
      for (int i = 0; i < frames && voice.sounds() && voice.level > 0; ++i) out[i] += next(voice);
      if (!voice.sounds() || voice.level == 0) retire(std::move(voice));
    }
    std::erase_if(channel.fading, [](const Voice& v) { return !v.sounds() || v.level == 0; });
  }
  for (int i = 0; i < frames; ++i) out[i] = limited(out[i]);
  quiet_.store(std::all_of(channels_.begin(), channels_.end(),
                           [](const Channel& c) { return !c.current.clip && c.fading.empty(); }));
}

}  // namespace trigon::sound
