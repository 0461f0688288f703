// Mixes the music voice and the effect voice into one mono stream, for an audio device or a file.
#pragma once
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/audio_sink.h"
#include "platform/sound/clip.h"

namespace trigon::sound {

// Every call may come from any thread; render() is meant for the audio callback and holds the
// lock only while it mixes one buffer.
class Mixer {
 public:
  // Stopping a voice, or cutting it off with a new clip, fades it out over 5 ms so it never
  // clicks. A clip that does not begin at silence fades in over the same time; one that does is
  // left alone, so the attack of a tick stays crisp.
  static constexpr int kFadeFrames = kSampleRate / 200;

  Mixer();

  // Plays `clip` from its beginning on `output`; what that output played fades out meanwhile.
  // A looping clip wraps round until stopped; any other ends by itself. An empty clip stops.
  // A streamed clip's stream is opened here, on the caller's thread; its samples are made as it
  // plays, on the thread that renders.
  void start(Output output, std::shared_ptr<const Clip> clip);
  void stop(Output output);
  bool isPlaying(Output output) const;

  // Writes (not adds) `frames` mono samples at kSampleRate: both voices at their clips'
  // volumes, summed; a sum beyond 0.8 is bent smoothly to stay within -1..1, never cut flat.
  void render(float* out, int frames);

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<Stream> stream;  // for a streamed clip: its samples, a block at a time
    static constexpr std::size_t kBlock = 256;
    std::array<float, kBlock> block{};
    std::size_t blockAt = kBlock;  // starts used up, so the first sample makes a block
    std::size_t position = 0;
    // Fade steps taken, 0 (silent) to kFadeFrames (full); counted in whole steps so a fade
    // ends on exact silence.
    int level = 0;
    int target = kFadeFrames;
  };
  struct Channel {
    Voice current;
    std::vector<Voice> fading;  // cut-off voices on their way down to silence
  };

  static float next(Voice& voice);
  void cutOff(Channel& channel);

  mutable std::mutex mutex_;
  std::array<Channel, 2> channels_;
};

}  // namespace trigon::sound
