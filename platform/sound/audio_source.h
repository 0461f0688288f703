// An audio output on a scene object: one clip, start and stop, through the host's sink.
#pragma once
#include <memory>

#include "platform/scene/component.h"
#include "platform/sound/audio_sink.h"

namespace trigon {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  TRIGON_COMPONENT(AudioSource)
  AudioSource() = default;
  explicit AudioSource(sound::Output output) : output(output) {}

  sound::Output output = sound::Output::Effect;
  std::shared_ptr<const sound::Clip> clip;

  // Starts the clip from its beginning, replacing what this output was playing.
  void Play();
  void Stop();
  bool isPlaying() const;

  void onDestroy() override;

 private:
  bool started_ = false;
};

}  // namespace trigon
