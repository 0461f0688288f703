// The audio layer's host side: two outputs (music and effect), each with one clip, start and stop.
#pragma once
#include <memory>

#include "platform/sound/clip.h"

namespace trigon::sound {

enum class Output { Music, Effect };

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Starts `clip` on `output` from its beginning, replacing what that output was playing.
  virtual void start(Output output, std::shared_ptr<const Clip> clip) = 0;
  virtual void stop(Output output) = 0;
  virtual bool isPlaying(Output output) const = 0;
  // Game time passes; a sink that renders audio itself (headless) renders this much.
  virtual void advance(double seconds) { (void)seconds; }
};

}  // namespace trigon::sound
