// The game's one sound player: background music and one effect sound at a time, muted by the
// stored "Sound" setting (1 = muted), which every call reads afresh.
#pragma once
#include <memory>
#include <vector>

#include "audio/sounds/sound_table.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/scene/scene_instance.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/clip_bank.h"

namespace trigon {

class AudioManager : public ComponentOf<AudioManager> {
 public:
  TRIGON_COMPONENT(AudioManager)
  using Facilities = Uses<PreferenceStore, FrameClock>;
  static inline SceneInstance<AudioManager> instance;

  Ref<AudioSource> BackgroundSource;
  Ref<AudioSource> GeneralSoundSource;
  // One clip per row of the sound table, at the position of its value, made when first played.
  std::vector<sound::ClipSlot> audios;
  // Where the clips come from; the player makes what is missing one a frame after its first.
  std::shared_ptr<sound::ClipBank> clipBank;

  void awake() override { instance = this; }
  void start() override { TryPlayBackgroundClip(); }
  void update() override;

  static void PlaySound(Sounds s);
  static void TryPlayBackgroundClip();
  static int SoundToogle();
};

}  // namespace trigon
