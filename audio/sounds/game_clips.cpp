// The recipes of the game's sound bank.
#include "audio/sounds/game_clips.h"

#include "audio/sounds/effect_clips.h"
#include "audio/sounds/music.h"

namespace trigon {

std::shared_ptr<sound::ClipBank> makeGameClipBank() {
  auto bank = std::make_shared<sound::ClipBank>();
  bank->add(std::string(kMusicClipName), sound::makeMusic);
  const std::array<sound::Clip (*)(), 8> effects = {
      sound::makeClick,      sound::makeScrub,        sound::makeFireworks, sound::makeBlockPlace,
      sound::makeBlockWrong, sound::makeBlockExplode, sound::makeElectric,  sound::makeGlassBreak};
  for (std::size_t i = 0; i < effects.size(); ++i)
    bank->add(std::string(kEffectClipNames[i]), effects[i]);
  return bank;
}

}  // namespace trigon
