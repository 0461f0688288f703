// The game screen's scenery: the background the player chose ("Background"), and the selector
// panel that slides in to choose another.
#pragma once
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class BackgroundChoice : public ComponentOf<BackgroundChoice> {
 public:
  TRIGON_COMPONENT(BackgroundChoice)
  using Facilities = Uses<PreferenceStore>;
  // The backgrounds to choose from, children named by their number, and the selector panel.
  ObjectRef GameBGsParents;
  ObjectRef BGselectorPanel;

  // Shows the stored choice.
  void start() override;
  // Shows background `i` and stores the choice; one that does not exist shows background 0.
  void Selectbackground(int i);
  // Slides the selector panel to height `Pos` (open or closed).
  void OpenCloseBgSelector(float Pos);
};

}  // namespace trigon
