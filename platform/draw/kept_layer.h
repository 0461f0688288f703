// A picture a host keeps off screen beside its canvas: the frame's backdrop is drawn into it
// once and copied for every repaint after, whole or in part, until it changes or the size does.
#pragma once
#include "platform/draw/canvas.h"

namespace trigon::draw {

class KeptLayer {
 public:
  virtual ~KeptLayer() = default;
  // The canvas to draw the layer into, `width` x `height` pixels (what it held is gone), or
  // none when no picture of that size can be kept now: the frame is then drawn straight.
  virtual Canvas* begin(int width, int height) = 0;
  // The layer is drawn; the host's own canvas is drawn on again.
  virtual void end() = 0;
  // Lays the kept picture's `area` (whole pixels) onto the host's canvas within its current
  // clip, in place of what was there.
  virtual void copy(RectPx area) = 0;
};

}  // namespace trigon::draw
