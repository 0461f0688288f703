// Frames the level in play to the screen, every frame before anything reads the pointer: the
// camera's zoom and centre, the tray's place and scale and the lane it scrolls in. It re-frames
// when the screen changes shape (resize, rotation, safe areas) or a new board is built, and
// keeps the framing while the board is empty (the menu, a board that broke away).
#pragma once
#include <optional>

#include "game/framing.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class ScreenFraming : public ComponentOf<ScreenFraming> {
 public:
  TRIGON_COMPONENT(ScreenFraming)
  using Facilities = Uses<Camera, FrameClock>;

  ObjectRef board;     // the board cells' container
  ObjectRef placed;    // the placed tiles' container
  ObjectRef tray;      // the tray, whose y and scale are set here (its x scrolls)
  ObjectRef scroller;  // the object that carries the tray's TrayScroller

  void update() override { refresh(); }
  void onDestroy() override;
  // Re-frames now if the screen or the level changed (a level load calls it at once, so that
  // the frame it draws is framed already).
  void refresh();

  // The framing in force; none before the first board.
  const GameFraming* framing() const { return framing_ ? &*framing_ : nullptr; }

 private:
  struct Inputs {
    ScreenShape screen;
    float canvasScale = 1;
    WorldBox board;
    TrayContent tray;
    bool operator==(const Inputs&) const;
  };
  void apply(const GameFraming& f, bool newLevel);
  std::optional<Inputs> last_;
  std::optional<GameFraming> framing_;
};

// The bounding box of a board's cells (their outlines), leaving out anything without a contact
// shape (a hint copy, a finished board's cells) and cells on their way out; empty when there are
// none.
WorldBox boardBounds(const SceneObject& board);

}  // namespace trigon
