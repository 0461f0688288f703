// The host's own keys and buttons: Back (the window's Escape, the browser's history) goes one
// screen back, Undo (Ctrl+Z or Cmd+Z) takes the last placed tile back; and how deep the
// screen on show lies, which the browser mirrors in its history.
#pragma once
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class HostCommands : public ComponentOf<HostCommands> {
 public:
  TRIGON_COMPONENT(HostCommands)
  using Facilities = Uses<HostControls>;

  void awake() override;
  void update() override;
  void onDestroy() override;
};

}  // namespace trigon
