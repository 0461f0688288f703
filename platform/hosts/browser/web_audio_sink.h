// The browser host's audio sink: each output one WebAudio buffer source through its own gain.
// Browsers let a page make sound only after the player touches it; until then starts are kept
// and the music begins with the first touch. The whole output pauses while the page is hidden.
#pragma once
#include <map>
#include <memory>

#include "platform/sound/audio_sink.h"

namespace trigon::sound {

class WebAudioSink final : public AudioSink {
 public:
  WebAudioSink();
  void start(Output output, std::shared_ptr<const Clip> clip) override;
  void stop(Output output) override;
  bool isPlaying(Output output) const override;

 private:
  int bufferFor(const std::shared_ptr<const Clip>& clip);

  // Clips already handed to the page, by the clip they were made from.
  std::map<const Clip*, std::pair<std::weak_ptr<const Clip>, int>> buffers_;
  int nextBuffer_ = 1;
  double endsAt_[2] = {0, 0};  // milliseconds on the page's clock; infinite for a loop
};

}  // namespace trigon::sound
