// The browser host's audio sink. Browsers let a page make sound only after the player touches
// it, so nothing is made or kept before the first touch; a start asked for earlier (the music)
// begins then. The music is streamed: the page pulls a small block of the tune at a time from
// its stream, and no copy of the tune is kept. Effect sounds are short clips, made into page
// buffers once. The audio context is suspended whenever nothing plays (muted, silent, or the
// page hidden), so a quiet page costs nothing.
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

  // The page's calls: the first touch made sound possible; the next `frames` samples of the
  // streamed output, at the clips' rate (a pointer into the sink's block, valid until the next
  // pull).
  void unlocked();
  const float* pull(int frames);

 private:
  // The page's buffer of a clip kept whole.
  int bufferFor(const std::shared_ptr<const Clip>& clip);
  void play(int output, const std::shared_ptr<const Clip>& clip);

  // Clips already handed to the page, by the clip they were made from.
  std::map<const Clip*, std::pair<std::weak_ptr<const Clip>, int>> buffers_;
  int nextBuffer_ = 1;
  bool unlocked_ = false;
  double endsAt_[2] = {0, 0};               // milliseconds on the page's clock; infinite for a loop
  std::shared_ptr<const Clip> waiting_[2];  // asked for before the first touch
  std::shared_ptr<const Clip> streamed_;    // the clip the page pulls from
  std::unique_ptr<Stream> stream_;
  std::vector<float> block_;
};

}  // namespace trigon::sound
