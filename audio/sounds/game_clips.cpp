// The recipes of the game's sound bank.
#include "audio/sounds/game_clips.h"

#include "audio/sounds/music.h"
#include "audio/sounds/sound_table.h"

namespace trigon {

std::shared_ptr<sound::ClipBank> makeGameClipBank() {
  auto bank = std::make_shared<sound::ClipBank>();
  bank->add(std::string(kMusicClipName), sound::makeMusic);
  for (const SoundRow& row : kSoundTable) bank->add(std::string(row.name), row.recipe);
  return bank;
}

}  // namespace trigon
