// Building the sound player from the game's clip bank.
#include "audio/sound_player.h"

#include "audio/audio_manager.h"
#include "platform/sound/clip_bank.h"

namespace trigon {
namespace {

// Synthesizing the clips takes a good part of a second on a phone, so it happens in the sound
// player's second frame: the first picture never waits for it. The music starts then. (A
// routine runs up to its first wait when it is made, so that wait ends in the first frame.)
Routine synthesizeClips(Ref<AudioManager> manager) {
  co_await waitSeconds(0);
  co_await waitSeconds(0);
  manager->BackgroundSource->clip = sound::sharedGameClip(sound::kMusicClipName);
  // The clip bank lists the effects in Sounds order.
  for (std::string_view name : sound::kEffectClipNames)
    manager->audios.push_back(sound::sharedGameClip(name));
  AudioManager::TryPlayBackgroundClip();
}

}  // namespace

SceneObject& buildSoundPlayer(Scene& scene) {
  SceneObject& player = scene.create("SoundPlayer");
  AudioSource& music =
      scene.create("Music", &player).addComponent<AudioSource>(sound::Output::Music);
  AudioSource& effects =
      scene.create("Effects", &player).addComponent<AudioSource>(sound::Output::Effect);

  AudioManager& manager = player.addComponent<AudioManager>();
  manager.BackgroundSource = &music;
  manager.GeneralSoundSource = &effects;
  manager.startRoutine(synthesizeClips(Ref<AudioManager>(&manager)));
  return player;
}

}  // namespace trigon
