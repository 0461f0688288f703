// Mixes the music voice and the effect voice into one mono stream, for an audio device or a file.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/mutex.h"
#include "platform/sound/audio_sink.h"
#include "platform/sound/clip.h"

namespace trigon::sound {

// start, stop and isPlaying may come from any thread; render() is meant for the audio callback.
// The callback never waits on the synthesis or frees a clip: the callers hand it their requests
// under a lock held only to swap two lists, it mixes (and synthesizes a streamed clip's
// samples) on its own voices, and the voices it has done with go back to the next caller, who
// frees them.
class Mixer {
 public:
  // Stopping a voice, or cutting it off with a new clip, fades it out over 5 ms so it never
  // clicks. A clip that does not begin at silence fades in over the same time; one that does is
  // left alone, so the attack of a tick stays crisp.
  static constexpr int kFadeFrames = kSampleRate / 200;

  Mixer();
  ~Mixer();

  // Plays `clip` from its beginning on `output`; what that output played fades out meanwhile.
  // A looping clip wraps round until stopped; any other ends by itself. An empty clip stops.
  // A streamed clip's stream is opened here, on the caller's thread; its samples are made as it
  // plays, on the thread that renders.
  void start(Output output, std::shared_ptr<const Clip> clip);
  void stop(Output output);
  bool isPlaying(Output output) const;
  // Neither output plays nor fades, and no start waits for the renderer: what render makes now
  // is silence.
  bool silent() const;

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
    bool ended = false;  // played to its end; the clip is kept until a caller frees it
    uint64_t id = 0;     // which start made it
    bool sounds() const { return clip && !ended; }
  };
  struct Channel {
    Voice current;
    std::vector<Voice> fading;  // cut-off voices on their way down to silence
  };
  // A caller's request: `voice` on channel `channel`, or a stop when it has no clip.
  struct Request {
    std::size_t channel = 0;
    Voice voice;
  };

  static float next(Voice& voice);
  // The renderer's side: what happens to a channel's voices. `retire` keeps a voice for a
  // caller to free.
  void cutOff(Channel& channel);
  void retire(Voice&& voice);
  // A caller's side: queues `request` and takes the voices the renderer is done with.
  void send(Request request, uint64_t started);

  // Under the lock: requests not yet taken, voices not yet freed.
  mutable Mutex mutex_;
  std::vector<Request> requests_;
  std::vector<Voice> done_;
  // The renderer's own, touched without the lock.
  std::vector<Request> taken_;
  std::vector<Voice> retired_;
  std::array<Channel, 2> channels_;
  // isPlaying without the lock: the id of the voice last started on each output (0 after a
  // stop) and of the last one there that ended by itself.
  std::atomic<uint64_t> nextId_{0};
  std::array<std::atomic<uint64_t>, 2> started_{};
  std::array<std::atomic<uint64_t>, 2> ended_{};
  // The renderer's voices were all gone at the end of its last buffer (cleared, under the
  // lock, as soon as it takes a start).
  std::atomic<bool> quiet_{true};
};

}  // namespace trigon::sound
