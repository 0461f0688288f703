// The settings sheet's switches.
#include "game/settings_sheet.h"

#include "audio/audio_manager.h"
#include "game/game_manager.h"
#include "game/ui_manager.h"
#include "interaction/haptics.h"
#include "platform/draw/picture.h"
#include "platform/scene/scene_object.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {
std::string state(const char* what, bool on) {
  return std::string(what) + (on ? ": On" : ": Off");
}
}  // namespace

bool SettingsSheet::isOpen() const {
  // The object's own active flag is the only record of being open; UIManager's Back and BackSteps
  // read it through here.
  return object().activeSelf();
}

void SettingsSheet::Open() {
  AudioManager::PlaySound(Sounds::click);
  // The sound buttons can change the setting while the sheet is closed, so the lines are rewritten
  // before it shows.
  refresh();
  object().setActive(true);
}

void SettingsSheet::Close() {
  AudioManager::PlaySound(Sounds::click);
  object().setActive(false);
}

void SettingsSheet::ToggleSound() {
  // As the sound buttons do: the click is heard only when sound was on.
  AudioManager::PlaySound(Sounds::click);
  const int muted = AudioManager::SoundToogle();
  // The game screen and the menu have sound buttons of their own, which must follow the new value;
  // either owner may be absent.
  if (GameManager* gm = GameManager::Instance.get()) {
    gm->SetSoundVisual(muted);
    if (UIManager* ui = gm->manager.get()) ui->SetSoundVisual(muted);
  }
  refresh();
}

void SettingsSheet::ToggleHaptics() {
  PreferenceStore& prefs = use<PreferenceStore>();
  // The value is chosen from the state before the change: 1 if haptics are on now, otherwise 0.
  prefs.setInt(kHapticsKey, hapticsOn(prefs) ? 1 : 0);
  AudioManager::PlaySound(Sounds::click);
  // The new state is felt at once.
  playHaptic(prefs, use<Vibration>(), Haptic::Snap);
  refresh();
}

void SettingsSheet::TogglePatterns() {
  AudioManager::PlaySound(Sounds::click);
  // Calling an empty std::function throws, so an unset hook leaves the patterns as they are.
  if (flipPatterns) flipPatterns();
  refresh();
}

void SettingsSheet::refresh() {
  const PreferenceStore& prefs = use<PreferenceStore>();
  // "Sound" stores muting, so 1 gives "Sound: Off" and any other value "Sound: On".
  if (TextLabel* t = soundText.get()) t->text = state("Sound", prefs.getInt("Sound") != 1);
  if (TextLabel* t = hapticsText.get()) t->text = state("Haptics", hapticsOn(prefs));
  if (TextLabel* t = patternsText.get())
    t->text = state("Patterns", patternsShown && patternsShown());
}

}  // namespace trigon
