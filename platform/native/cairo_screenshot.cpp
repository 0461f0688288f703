// Replaying a frame onto an off-screen Cairo image and writing it.
#include "platform/native/cairo_screenshot.h"

#include "platform/draw/draw_list.h"
#include "platform/log/log.h"
#include "platform/native/cairo_canvas.h"

namespace trigon::draw {

bool writeScreenshot(const DrawList& frame, const std::string& path) {
  CairoCanvas canvas(frame.width(), frame.height());
  frame.replay(canvas);
  if (!canvas.writePng(path)) {
    log::error("could not write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace trigon::draw
