// Sound playback through the two outputs of the sound player.
#include "audio/audio_manager.h"

#include "platform/store/preference_store.h"

namespace trigon {

void AudioManager::PlaySound(Sounds s) {
  AudioManager* self = instance.get();
  if (!self || self->destroying()) return;
  if (self->use<PreferenceStore>().getInt("Sound") == 1) return;
  const auto index = size_t(s);
  if (index >= self->audios.size() || !self->audios[index]) return;
  AudioSource& out = *self->GeneralSoundSource;
  out.clip = self->audios[index].get();
  out.Play();
}

void AudioManager::update() {
  // The first frame shows as soon as it can; the clips follow, one a frame, before most are
  // first wanted.
  if (clipBank && use<FrameClock>().frameCount() > 1) clipBank->prepareNext();
}

void AudioManager::TryPlayBackgroundClip() {
  AudioManager& self = *instance;
  if (self.use<PreferenceStore>().getInt("Sound") == 1)
    self.BackgroundSource->Stop();
  else
    self.BackgroundSource->Play();
}

int AudioManager::SoundToogle() {
  AudioManager& self = *instance;
  PreferenceStore& prefs = self.use<PreferenceStore>();
  const int v = prefs.getInt("Sound");
  prefs.setInt("Sound", 1 - v);
  TryPlayBackgroundClip();
  return prefs.getInt("Sound");
}

}  // namespace trigon
