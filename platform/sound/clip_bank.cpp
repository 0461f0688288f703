// The game's sound bank: the background tune and the eight effects, synthesized on first use.
#include "platform/sound/clip_bank.h"

#include "platform/scene/error.h"
#include "platform/sound/effect_clips.h"
#include "platform/sound/music_clip.h"
#include "platform/sound/wav.h"

namespace trigon::sound {

ClipBank::ClipBank() {
  for (Clip (*make)() : {makeMusic, makeClick, makeScrub, makeFireworks, makeBlockPlace,
                         makeBlockWrong, makeBlockExplode, makeElectric, makeGlassBreak}) {
    clips_.push_back(std::make_shared<const Clip>(make()));
  }
}

const ClipBank& ClipBank::game() {
  static const ClipBank bank;
  return bank;
}

std::shared_ptr<const Clip> ClipBank::find(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

const Clip& ClipBank::get(std::string_view name) const {
  const auto clip = find(name);
  if (!clip) throw MissingKeyError("no sound clip named \"" + std::string(name) + "\"");
  return *clip;
}

const Clip& gameClip(std::string_view name) {
  return ClipBank::game().get(name);
}

std::shared_ptr<const Clip> sharedGameClip(std::string_view name) {
  return ClipBank::game().find(name);
}

bool renderClipToWav(std::string_view name, const std::string& path) {
  const auto clip = ClipBank::game().find(name);
  return clip && writeWav(path, clip->samples, 1, kSampleRate);
}

}  // namespace trigon::sound
