// Keeps the tray's tiles in view: centred when they all fit on the screen, and scrolled
// sideways by a drag that starts on the tray's empty space when they do not; a tile that
// comes back to the tray is scrolled into view.
#pragma once
#include <optional>

#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"

namespace trigon {

class PickAndDrop;
class UiSystem;

class TrayScroller : public ComponentOf<TrayScroller> {
 public:
  TRIGON_COMPONENT(TrayScroller)
  using Facilities = Uses<Camera, Pointer, PhysicsSystem, UiSystem, FrameClock>;
  ObjectRef tray;            // the tray whose local x is moved
  Ref<PickAndDrop> handler;  // tells whether a tile is carried
  float bandBottom = -5.9f;  // world y range in which a press scrolls the tray
  float bandTop = -1.6f;
  // World x range the tray's tiles are shown in (the screen's width when the lane is not set);
  // the framing sets the lane and the band.
  float laneLeft = 0, laneRight = 0;
  float margin = 0.25f;  // world units kept free at the screen's edges when no lane is set

  // The lane as it stands: [left, right] in world x.
  void lane(float& left, float& right) const;

  void update() override;
  // Puts the tray at its resting place at once, unless a tile is being carried out of it: at
  // its start (the first tile at the left edge) for a new level, else as near as it stood.
  void settleNow(bool atStart);
  // The tray x range for the tiles it holds now (equal ends when everything fits).
  void range(float& lowest, float& highest) const;
  bool scrolling() const { return scrolling_; }
  // How many tray tiles lie mostly beyond the left and the right edge of the screen.
  void hiddenTiles(int& left, int& right) const;
  // A world point of the tray's band where a press takes no tile and so scrolls the tray, as
  // near `nearX` as there is one, from which a drag by `dx` stays inside the lane; none when
  // there is no such point (what a driver or a test presses on).
  std::optional<Vec2> emptySpot(float nearX, float dx = 0) const;

 private:
  void scroll();
  void clipToLane();
  bool scrolling_ = false;
  bool pressed_ = false;
  float grabX_ = 0, startTrayX_ = 0;
  ObjectRef carried_;  // the tile carried in the last frame
  ObjectRef reveal_;   // a tile that came back to the tray and is being scrolled into view
};

}  // namespace trigon
