// Audio outputs forward to the engine's sink.
#include "platform/sound/audio_source.h"

#include "platform/engine/engine.h"

namespace trigon {

void AudioSource::Play() {
  if (!clip) return;
  engine().audio().start(output, clip);
  started_ = true;
}

void AudioSource::Stop() {
  engine().audio().stop(output);
  started_ = false;
}

bool AudioSource::isPlaying() const {
  return started_ && engine().audio().isPlaying(output);
}

void AudioSource::onDestroy() {
  // The sink outlives scenes; an output whose object is gone falls silent.
  if (started_) engine().audio().stop(output);
}

}  // namespace trigon
