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
//
// The device plays only while something sounds. Paused, SDL's audio thread still wakes for
// every buffer (about twenty times a second) to write silence, so after kCloseAfterSilence
// seconds of silence the device is closed, and opened again by the next sound (a few
// milliseconds, on the caller's thread: the sound starts from its first sample).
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

  static constexpr double kCloseAfterSilence = 3.0;
  // How often a resting host looks whether what still plays has fallen silent.
  static constexpr double kSilenceCheck = 0.25;
  // For a host that rests (runs no frames): the seconds until it should call rest (infinity
  // when the device is closed), and rest itself, which pauses the device once silent and
  // closes it after kCloseAfterSilence. Never called between the frames of a drag: closing
  // waits for the audio thread.
  double secondsUntilRest() const;
  void rest();

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  // Opens the default device, paused; false (with the reason logged) when there is none.
  bool open();
  void pauseIfSilent();

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;  // 0 while closed or when there is no device
  bool subsystem_ = false;
  bool usable_ = false;  // a device opened once: closing it is only a rest
  bool paused_ = true;
  Uint64 pausedAt_ = 0;  // SDL_GetPerformanceCounter() when the device last paused
  // Silent mode renders into this and drops it, so effects still end on time.
  std::vector<float> discard_;
  double owed_ = 0;
};

}  // namespace trigon::sound
