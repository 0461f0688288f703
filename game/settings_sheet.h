// The settings sheet, opened from the menu and the game screen: sound (the same switch as the
// sound buttons), haptics and the colour patterns, each written as the state it is in
// ("Patterns: On"). On the game screen it leaves the tray in view, so the patterns' change
// shows on the tiles at once.
#pragma once
#include <functional>

#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class TextLabel;

class SettingsSheet : public ComponentOf<SettingsSheet> {
 public:
  TRIGON_COMPONENT(SettingsSheet)
  using Facilities = Uses<PreferenceStore, Vibration>;

  Ref<TextLabel> soundText, hapticsText, patternsText;
  // The colour patterns, which the scene keeps: flip them, and whether they show.
  std::function<void()> flipPatterns;
  std::function<bool()> patternsShown;

  void Open();
  void Close();
  bool isOpen() const;
  void ToggleSound();
  void ToggleHaptics();
  void TogglePatterns();
  // Writes every line as the state it is in.
  void refresh();
};

}  // namespace trigon
