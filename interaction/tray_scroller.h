// Keeps the tray's tiles in view: centred when they all fit on the screen, and scrolled
// sideways by a drag that starts on the tray's empty space when they do not.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class TrayScroller : public ComponentOf<TrayScroller> {
 public:
  TRIGON_COMPONENT(TrayScroller)
  ObjectRef tray;            // the tray whose local x is moved
  float bandBottom = -5.2f;  // world y range in which a press scrolls the tray
  float bandTop = -1.6f;
  float margin = 0.25f;  // world units kept free at the screen edges

  void update() override;
  // The tray x range for the tiles it holds now (equal ends when everything fits).
  void range(float& lowest, float& highest) const;
  bool scrolling() const { return scrolling_; }

 private:
  bool scrolling_ = false;
  bool pressed_ = false;
  float grabX_ = 0, startTrayX_ = 0;
};

}  // namespace trigon
