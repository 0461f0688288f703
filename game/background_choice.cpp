// Choosing the game screen's background, and its selector panel.
#include "game/background_choice.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/store/preference_store.h"

namespace trigon {

void BackgroundChoice::start() {
  Selectbackground(use<PreferenceStore>().getInt("Background"));
}

void BackgroundChoice::Selectbackground(int i) {
  SceneObject& parent = *GameBGsParents;
  if (i < 0 || i >= parent.childCount()) {
    // A stored choice that no longer exists falls back to the first background.
    log::error("background " + std::to_string(i) + " does not exist; showing background 0");
    i = 0;
  }
  for (SceneObject* bg : parent.children()) {
    const std::string& n = bg->name();
    const size_t digits = (!n.empty() && (n[0] == '-' || n[0] == '+')) ? 1 : 0;
    const bool numeric =
        n.size() > digits && n.find_first_not_of("0123456789", digits) == std::string::npos;
    if (numeric) bg->setActive(false);
  }
  parent.child(i).setActive(true);
  use<PreferenceStore>().setInt("Background", i);
}

void BackgroundChoice::OpenCloseBgSelector(float Pos) {
  tweens::moveLocalY(*BGselectorPanel, Pos, 1.0f).setEaseInBack();
}

}  // namespace trigon
