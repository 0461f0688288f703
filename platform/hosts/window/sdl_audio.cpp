// The window host's audio sink: the default SDL2 audio device, fed by the mixer.
#include "platform/hosts/window/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/log.h"

namespace trigon::sound {

SdlAudioSink::SdlAudioSink() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info(std::string("audio: no sound (") + SDL_GetError() + ")");
    return;
  }
  subsystem_ = true;
  usable_ = open();
}

bool SdlAudioSink::open() {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // About 46 ms: a tap is still heard at once, and the audio thread wakes about twenty times
  // a second instead of ninety.
  want.samples = 2048;
  want.callback = &SdlAudioSink::fill;
  want.userdata = this;
  // No changes allowed: SDL converts our mono float stream to whatever the device wants.
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log::info(std::string("audio: no sound (") + SDL_GetError() + ")");
    return false;
  }
  // The device opens paused and plays only while something sounds (see advance).
  paused_ = true;
  pausedAt_ = SDL_GetPerformanceCounter();
  return true;
}

SdlAudioSink::~SdlAudioSink() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioSink::fill(void* self, Uint8* stream, int bytes) {
  auto* sink = static_cast<SdlAudioSink*>(self);
  sink->mixer_.render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

void SdlAudioSink::start(Output output, std::shared_ptr<const Clip> clip) {
  mixer_.start(output, std::move(clip));
  if (!usable_ || mixer_.silent()) return;
  // A device that rests closed opens again; one that is gone for good leaves us silent.
  if (device_ == 0) {
    const Uint64 started = SDL_GetPerformanceCounter();
    if (!open()) {
      usable_ = false;
      return;
    }
    const double ms = 1000.0 * double(SDL_GetPerformanceCounter() - started) /
                      double(SDL_GetPerformanceFrequency());
    log::info("audio: the device opened again in " + std::to_string(int(std::lround(ms))) + " ms");
  }
  if (paused_) {
    SDL_PauseAudioDevice(device_, 0);
    paused_ = false;
  }
}

void SdlAudioSink::stop(Output output) {
  mixer_.stop(output);
}

bool SdlAudioSink::isPlaying(Output output) const {
  return mixer_.isPlaying(output);
}

void SdlAudioSink::advance(double seconds) {
  if (usable_) {
    // The device's own clock moves the mixer; once nothing sounds (muted, or the last effect
    // and its fade are over) the device rests instead of mixing silence: paused at once,
    // closed a few seconds later (see rest).
    pauseIfSilent();
    return;
  }
  if (seconds <= 0) return;
  // Long stalls are capped: a minute on, every effect has ended and the loop is somewhere.
  owed_ = std::min(owed_ + seconds * kSampleRate, 60.0 * kSampleRate);
  while (owed_ >= 1) {
    const int chunk = int(std::min(owed_, 4096.0));
    discard_.resize(std::size_t(chunk));
    mixer_.render(discard_.data(), chunk);
    owed_ -= chunk;
  }
}

void SdlAudioSink::pauseIfSilent() {
  if (device_ == 0 || paused_ || !mixer_.silent()) return;
  SDL_PauseAudioDevice(device_, 1);
  paused_ = true;
  pausedAt_ = SDL_GetPerformanceCounter();
}

double SdlAudioSink::secondsUntilRest() const {
  if (device_ == 0) return std::numeric_limits<double>::infinity();
  // A sound may fall silent after the last frame (a fade, the end of an effect).
  if (!paused_) return kSilenceCheck;
  const double paused =
      double(SDL_GetPerformanceCounter() - pausedAt_) / double(SDL_GetPerformanceFrequency());
  return std::max(kCloseAfterSilence - paused, 0.0);
}

void SdlAudioSink::rest() {
  pauseIfSilent();
  if (device_ == 0 || secondsUntilRest() > 0) return;
  // Closing waits for the audio thread to finish its buffer (one or two, up to ~100 ms): the
  // host calls this only while it rests, never between the frames of a drag.
  const Uint64 started = SDL_GetPerformanceCounter();
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  const double ms = 1000.0 * double(SDL_GetPerformanceCounter() - started) /
                    double(SDL_GetPerformanceFrequency());
  log::info("audio: the device rests closed after " + std::to_string(int(kCloseAfterSilence)) +
            " s of silence (closing took " + std::to_string(int(std::lround(ms))) + " ms)");
}

}  // namespace trigon::sound
