// The audio sink of the headless host and the tests: a log of what played when, no device.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/audio_sink.h"
#include "platform/sound/mixer.h"

namespace trigon::sound {

class RecordingSink : public AudioSink {
 public:
  struct Event {
    double time;  // game seconds since the sink was made
    Output output;
    bool start;        // false for a stop
    std::string clip;  // the clip started, or the one a stop cut off (empty if none was playing)
    bool operator==(const Event&) const = default;
  };

  // With `renderAudio` the sink also mixes what would be heard as game time passes (mono, at
  // kSampleRate, about 10 MB a minute), for writeWav.
  explicit RecordingSink(bool renderAudio = false);

  void start(Output output, std::shared_ptr<const Clip> clip) override;
  void stop(Output output) override;
  // By game time: an effect plays for its clip's length, a looping clip until it is stopped.
  bool isPlaying(Output output) const override;
  void advance(double seconds) override;

  double now() const { return now_; }
  const std::vector<Event>& events() const { return events_; }
  void clearEvents() { events_.clear(); }

  const std::vector<float>& rendered() const { return rendered_; }
  // False when nothing was rendered (rendering off) or the file cannot be written.
  bool writeWav(const std::string& path) const;

 private:
  struct Playing {
    std::shared_ptr<const Clip> clip;
    double since = 0;
  };
  const Playing& playing(Output output) const;
  Playing& playing(Output output);

  double now_ = 0;
  std::vector<Event> events_;
  std::array<Playing, 2> playing_;
  bool renderAudio_;
  Mixer mixer_;
  std::vector<float> rendered_;
};

}  // namespace trigon::sound
