// The game's one sound player: background music and one effect sound at a time, muted by the
// stored "Sound" setting (1 = muted), which every call reads afresh.
#pragma once
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/sound/audio_source.h"

namespace trigon {

enum class Sounds : int {
  click = 0,
  scrub = 1,
  fireworks = 2,
  blockPlace = 3,
  blockWrong = 4,
  blockexplode = 5,
  electric = 6,
  Glassbreak = 7,
};

class AudioManager : public ComponentOf<AudioManager> {
 public:
  TRIGON_COMPONENT(AudioManager)
  static inline Ref<AudioManager> instance;

  Ref<AudioSource> BackgroundSource;
  Ref<AudioSource> GeneralSoundSource;
  // One clip per Sounds value, at the position of the value.
  std::vector<std::shared_ptr<const sound::Clip>> audios;

  void awake() override { instance = this; }
  void start() override { TryPlayBackgroundClip(); }

  static void PlaySound(Sounds s);
  static void TryPlayBackgroundClip();
  static int SoundToogle();
};

}  // namespace trigon
