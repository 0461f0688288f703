// The window host's audio sink: the default SDL2 audio device, fed by the mixer.
#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sound/audio_sink.h"
#include "platform/sound/mixer.h"

namespace trigon::sound {

// Without a usable device (a machine with no sound) it logs one line and goes on silently,
// still answering isPlaying by the time that passes.
class SdlAudioSink : public AudioSink {
 public:
  SdlAudioSink();
  ~SdlAudioSink() override;
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;

  void start(Output output, std::shared_ptr<const Clip> clip) override;
  void stop(Output output) override;
  bool isPlaying(Output output) const override;
  void advance(double seconds) override;

  bool hasDevice() const { return device_ != 0; }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  bool paused_ = true;
  // Silent mode renders into this and drops it, so effects still end on time.
  std::vector<float> discard_;
  double owed_ = 0;
};

}  // namespace trigon::sound
