// A small canvas laid over the page's where ambient motion (the menu's pulse: motion nobody
// caused) is repainted, so that the page's large canvas is left alone between the repaints a
// player causes. Chromium hands a changed canvas to its compositor whole, and at a phone's pixel
// ratio that costs more for the page's canvas than drawing the frame does.
// The overlay shows exactly the pixels the page's canvas would show in its area. The page's
// canvas under it keeps the older picture, so the next repaint of the page also repaints the
// overlay's area, and the overlay is hidden in the same task (no frame shows the two apart).
//
//   if (overlay.take(changed, width, height)) {
//     presenter.repaint(overlay.begin(), {overlay.area()});  // in page pixels, as on the page
//     overlay.end();
//   }
#pragma once
#include "platform/draw/canvas.h"
#include "platform/hosts/browser/canvas_2d.h"

namespace trigon::draw {

class AmbientOverlay {
 public:
  // Whether a frame that changed `changed` (whole pixels) of a page of `width` x `height`
  // pixels is repainted on the overlay, whole (`area`): while the overlay covers `changed`; a
  // hidden overlay is placed over it, a little larger. Not when a shown overlay does not cover
  // it or it is too large for one: the page's canvas is then repainted (the overlay's area with
  // it) and the overlay hidden; so too once a tighter overlay would hold all that changed on it
  // over a while (the frame it was placed for changed more than the pulse).
  bool take(RectPx changed, int width, int height);
  // The page's device pixels per CSS pixel: the overlay's edges are kept where both meet.
  void setPixelRatio(float ratio);
  // Aims the drawing at the overlay (in the page's pixels), until `end`.
  Canvas& begin();
  void end();

  bool shown() const { return shown_; }
  RectPx area() const { return area_; }
  // The page's canvas shows the whole picture again.
  void hide();

 private:
  // The overlay's place for `changed`: a little larger, at whole CSS pixels, within the page.
  RectPx placeOver(RectPx changed, int width, int height) const;

  Canvas2D canvas_{Canvas2D::Surface::OffPage};
  RectPx area_{};
  RectPx held_{};       // all that changed on the overlay after the frame it was placed for
  int heldFrames_ = 0;  // frames repainted on it since that one
  float step_ = 1;      // device pixels between the places where its edges may lie
  bool shown_ = false;
};

}  // namespace trigon::draw
