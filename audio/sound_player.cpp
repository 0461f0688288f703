// Building the sound player from the game's clip bank.
#include "audio/sound_player.h"

#include "audio/audio_manager.h"
#include "platform/sound/clip_bank.h"

namespace trigon {

SceneObject& buildSoundPlayer(Scene& scene) {
  SceneObject& player = scene.create("SoundPlayer");
  AudioSource& music =
      scene.create("Music", &player).addComponent<AudioSource>(sound::Output::Music);
  music.clip = sound::sharedGameClip(sound::kMusicClipName);
  AudioSource& effects =
      scene.create("Effects", &player).addComponent<AudioSource>(sound::Output::Effect);

  AudioManager& manager = player.addComponent<AudioManager>();
  manager.BackgroundSource = &music;
  manager.GeneralSoundSource = &effects;
  // The clip bank lists the effects in Sounds order.
  for (std::string_view name : sound::kEffectClipNames)
    manager.audios.push_back(sound::sharedGameClip(name));
  return player;
}

}  // namespace trigon
