// Rendering a clip, kept or streamed, into samples.
#include "platform/sound/clip.h"

#include <algorithm>

namespace trigon::sound {

// Fills a zeroed buffer from a fresh stream or the kept samples, so whatever lies past the end of
// a non-looping clip stays silent.
std::vector<float> renderClip(const Clip& clip, std::size_t frames) {
  std::vector<float> out(frames, 0.0f);
  if (clip.stream) {
    const std::unique_ptr<Stream> stream = clip.stream();
    const std::size_t wanted = clip.loop ? frames : std::min(frames, clip.streamFrames);
    for (std::size_t at = 0; at < wanted;) {
      // 10000 frames go as 4096, 4096 and 1808.
      const int chunk = int(std::min<std::size_t>(wanted - at, 4096));
      stream->render(out.data() + at, chunk);
      at += std::size_t(chunk);
    }
    return out;
  }
  // Also keeps the modulo below from dividing by zero.
  if (clip.samples.empty()) return out;
  for (std::size_t i = 0; i < frames; ++i) {
    if (i < clip.samples.size())
      out[i] = clip.samples[i];
    else if (clip.loop)
      out[i] = clip.samples[i % clip.samples.size()];
    else
      break;
  }
  return out;
}

}  // namespace trigon::sound
