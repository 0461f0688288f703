// Saving sound as a WAV file (16-bit PCM), for listening to what the game played.
#pragma once
#include <string>
#include <vector>

namespace trigon::sound {

// `samples` are -1..1 (louder is clipped), interleaved when `channels` > 1. False when the
// arguments do not describe whole frames or the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int rate);

}  // namespace trigon::sound
