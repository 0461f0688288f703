// Audio outputs forward to the engine's sink.
#include "platform/sound/audio_source.h"

#include "platform/scene/scene.h"
#include "platform/sound/audio_sink.h"

namespace trigon {

void AudioSource::Play() {
  if (!clip) return;
  scene().audio().start(output, clip);
  started_ = true;
}

void AudioSource::Stop() {
  scene().audio().stop(output);
  started_ = false;
}

bool AudioSource::isPlaying() const {
  return started_ && scene().audio().isPlaying(output);
}

void AudioSource::onDestroy() {
  // The sink outlives scenes; an output whose object is gone falls silent.
  if (started_) scene().audio().stop(output);
}

}  // namespace trigon
