// The game's sound bank: the background tune and the eight effects, synthesized on first use.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/clip.h"

namespace trigon::sound {

inline constexpr std::string_view kMusicClipName = "music";
// The effects in the order of the game's sound table.
inline constexpr std::array<std::string_view, 8> kEffectClipNames = {
    "click",      "scrub",        "fireworks", "blockPlace",
    "blockWrong", "blockexplode", "electric",  "Glassbreak"};

class ClipBank {
 public:
  // Synthesizes every clip now; most code wants the shared bank from game() instead.
  ClipBank();
  // Built once, on first use, safely from any thread.
  static const ClipBank& game();

  // Empty when there is no clip of that name.
  std::shared_ptr<const Clip> find(std::string_view name) const;
  // Throws MissingKeyError when there is no clip of that name.
  const Clip& get(std::string_view name) const;
  const std::vector<std::shared_ptr<const Clip>>& clips() const { return clips_; }

 private:
  std::vector<std::shared_ptr<const Clip>> clips_;
};

const Clip& gameClip(std::string_view name);
// The same clip as gameClip, shared, as an AudioSink takes it.
std::shared_ptr<const Clip> sharedGameClip(std::string_view name);

// Writes the named clip, as stored (before its playback volume), as a mono 16-bit WAV file.
// False when there is no such clip or the file cannot be written.
bool renderClipToWav(std::string_view name, const std::string& path);

}  // namespace trigon::sound
