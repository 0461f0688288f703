// Keeps the tray's tiles in view: centred when they all fit on the screen, and scrolled
// sideways by a drag that starts on the tray's empty space when they do not; a tile that
// comes back to the tray is scrolled into view.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class PickAndDrop;

class TrayScroller : public ComponentOf<TrayScroller> {
 public:
  TRIGON_COMPONENT(TrayScroller)
  ObjectRef tray;            // the tray whose local x is moved
  Ref<PickAndDrop> handler;  // tells whether a tile is carried
  float bandBottom = -5.9f;  // world y range in which a press scrolls the tray
  float bandTop = -1.6f;
  float margin = 0.25f;  // world units kept free at the screen edges

  void update() override;
  // The tray x range for the tiles it holds now (equal ends when everything fits).
  void range(float& lowest, float& highest) const;
  bool scrolling() const { return scrolling_; }
  // How many tray tiles lie mostly beyond the left and the right edge of the screen.
  void hiddenTiles(int& left, int& right) const;

 private:
  bool scrolling_ = false;
  bool pressed_ = false;
  float grabX_ = 0, startTrayX_ = 0;
  ObjectRef carried_;  // the tile carried in the last frame
  ObjectRef reveal_;   // a tile that came back to the tray and is being scrolled into view
};

}  // namespace trigon
