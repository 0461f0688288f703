// The sound button's two faces for the stored "Sound" value, which says whether sound is muted.
#pragma once
#include "platform/scene/scene_object.h"

namespace trigon {

// 0 (sound on) shows face 0, "On"; 1 (muted) shows face 1, "Off"; any other value neither.
inline void showSoundSetting(SceneObject& soundButton, int muted) {
  soundButton.child(0).setActive(muted == 0);
  soundButton.child(1).setActive(muted == 1);
}

}  // namespace trigon
