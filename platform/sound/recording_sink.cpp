// The audio sink of the headless host and the tests: a log of what played when, no device.
#include "platform/sound/recording_sink.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/wav.h"

namespace trigon::sound {

RecordingSink::RecordingSink(bool renderAudio) : renderAudio_(renderAudio) {}

const RecordingSink::Playing& RecordingSink::playing(Output output) const {
  return playing_[output == Output::Music ? 0 : 1];
}

RecordingSink::Playing& RecordingSink::playing(Output output) {
  return playing_[output == Output::Music ? 0 : 1];
}

void RecordingSink::start(Output output, std::shared_ptr<const Clip> clip) {
  events_.push_back({now_, output, true, clip ? clip->name : std::string()});
  if (renderAudio_) mixer_.start(output, clip);
  playing(output) = Playing{std::move(clip), now_};
}

void RecordingSink::stop(Output output) {
  events_.push_back({now_, output, false, isPlaying(output) ? playing(output).clip->name : ""});
  if (renderAudio_) mixer_.stop(output);
  playing(output) = Playing{};
}

bool RecordingSink::isPlaying(Output output) const {
  const Playing& p = playing(output);
  if (!p.clip || p.clip->empty()) return false;
  return p.clip->loop || now_ - p.since < p.clip->seconds();
}

void RecordingSink::advance(double seconds) {
  if (seconds <= 0) return;
  now_ += seconds;
  if (!renderAudio_) return;
  // Rendering up to the sample that game time has reached, not seconds × rate per call, keeps
  // many short frames from drifting against the clock.
  const auto due = std::size_t(std::llround(now_ * kSampleRate));
  if (due <= rendered_.size()) return;
  std::size_t from = rendered_.size();
  rendered_.resize(due);
  while (from < due) {
    const int chunk = int(std::min<std::size_t>(due - from, 1 << 16));
    mixer_.render(rendered_.data() + from, chunk);
    from += std::size_t(chunk);
  }
}

bool RecordingSink::writeWav(const std::string& path) const {
  return renderAudio_ && sound::writeWav(path, rendered_, 1, kSampleRate);
}

}  // namespace trigon::sound
