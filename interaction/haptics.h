// The light vibrations under the finger, where the device has them: a tick when a tile snaps,
// a firmer buzz when a drop is refused, a short pattern on a win. The player can switch them
// off; the switch is kept under "Haptics" (0: on, 1: off, as "Sound" is kept).
#pragma once
#include "platform/facilities/engine_facilities.h"
#include "platform/store/preference_store.h"

namespace trigon {

inline constexpr const char* kHapticsKey = "Haptics";

enum class Haptic { Snap, Miss, WinPulse };

inline bool hapticsOn(const PreferenceStore& prefs) {
  return prefs.getInt(kHapticsKey) != 1;
}

inline void playHaptic(const PreferenceStore& prefs, Vibration vibration, Haptic h) {
  if (!hapticsOn(prefs)) return;
  switch (h) {
    case Haptic::Snap:
      vibration.vibrate(12);
      break;
    case Haptic::Miss:
      vibration.vibrate(40);
      break;
    case Haptic::WinPulse:
      vibration.vibrate(25);
      break;
  }
}

}  // namespace trigon
