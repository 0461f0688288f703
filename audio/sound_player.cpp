// Building the sound player from the game's clip bank.
#include "audio/sound_player.h"

#include "audio/audio_manager.h"
#include "audio/sounds/game_clips.h"

namespace trigon {

SceneObject& buildSoundPlayer(Scene& scene) {
  SceneObject& player = scene.create("SoundPlayer");
  AudioManager& manager = player.addComponent<AudioManager>();
  // The player owns the bank; the clips are made after the first frame, one a frame, or when
  // first played, whichever comes first.
  manager.clipBank = makeGameClipBank();

  AudioSource& music =
      scene.create("Music", &player).addComponent<AudioSource>(sound::Output::Music);
  music.clip = manager.clipBank->find(kMusicClipName);
  AudioSource& effects =
      scene.create("Effects", &player).addComponent<AudioSource>(sound::Output::Effect);

  manager.BackgroundSource = &music;
  manager.GeneralSoundSource = &effects;
  for (const SoundRow& row : kSoundTable)
    manager.audios.emplace_back(manager.clipBank, std::string(row.name));
  return player;
}

}  // namespace trigon
