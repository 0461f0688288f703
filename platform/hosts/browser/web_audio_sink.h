// The browser host's audio sink: each output one WebAudio buffer source through its own gain.
// Browsers let a page make sound only after the player touches it; until then starts are kept
// and the music begins with the first touch. The whole output pauses while the page is hidden.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/sound/audio_sink.h"

namespace trigon::sound {

class WebAudioSink final : public AudioSink {
 public:
  WebAudioSink();
  void start(Output output, std::shared_ptr<const Clip> clip) override;
  void stop(Output output) override;
  bool isPlaying(Output output) const override;
  // Makes the next second of a streamed clip that waits to play.
  void advance(double seconds) override;
  // A streamed clip is still being made (the host keeps its frames coming meanwhile).
  bool busy() const { return making_ != nullptr; }

 private:
  struct Making {
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<Stream> stream;
    std::vector<float> samples;
  };
  // The page's buffer of an already made clip; 0 for a streamed clip not made yet.
  int bufferFor(const std::shared_ptr<const Clip>& clip);

  // Clips already handed to the page, by the clip they were made from.
  std::map<const Clip*, std::pair<std::weak_ptr<const Clip>, int>> buffers_;
  int nextBuffer_ = 1;
  double endsAt_[2] = {0, 0};               // milliseconds on the page's clock; infinite for a loop
  std::shared_ptr<const Clip> waiting_[2];  // streamed clips being made for each output
  std::unique_ptr<Making> making_;
};

}  // namespace trigon::sound
