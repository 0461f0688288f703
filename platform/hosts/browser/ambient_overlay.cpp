// The overlay's canvas, placed over the page's in CSS pixels.
#include "platform/hosts/browser/ambient_overlay.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace trigon::draw {
namespace {

// The overlay is made a little larger than the first change it holds, so that a pulse growing
// from there stays inside; and never larger than this share of the page, where it would save
// little.
constexpr float kRoom = 0.08f;
constexpr float kMaxShare = 0.25f;
// After this many frames (a whole pulse and more), an overlay twice as large as all that changed
// in them (the first frame's change held more than ambient motion) is placed anew, tighter.
constexpr int kSettleFrames = 40;

// clang-format off
// The overlay is a canvas of its own, placed right after the page's (so above it) in the page
// canvas's CSS pixels per pixel, so that each of its pixels lies exactly over one of the page's;
// every touch goes through it to the page's.
// - It is desynchronized: Chromium hands its frames to the compositor by themselves, while a
//   change of a canvas drawn the usual way makes it hand over every canvas of the page anew,
//   copying the large one too.
// - It is drawn on directly. Chromium records a canvas's drawing and rasterises it when the
//   canvas is flushed, at the end of the task: a frame's few commands never fill the recording
//   to an earlier flush, so a frame shows whole. (A canvas off the page and a copy onto the
//   overlay cost a fifth more of the menu's CPU.) Browsers that ignore the hint show it at the
//   task's end as any canvas.
// - A new place gets a new canvas: a resized one could show its old picture stretched until
//   the new one arrives, while a new one shows the page below until then.
EM_JS(int, js_overlay_place, (int x, int y, int w, int h), {
  if (Module.overlay) Module.overlay.element.remove();
  Module.overlay = null;
  const page = Module.canvas;
  const sx = (parseFloat(page.style.width) || page.width) / page.width;
  const sy = (parseFloat(page.style.height) || page.height) / page.height;
  const e = document.createElement("canvas");
  e.style.pointerEvents = "none";
  e.style.left = x * sx + "px";
  e.style.top = y * sy + "px";
  e.style.width = w * sx + "px";
  e.style.height = h * sy + "px";
  e.width = w;
  e.height = h;
  const g = e.getContext("2d", {alpha: false, desynchronized: true});
  if (!g) return 0;
  g.setTransform(1, 0, 0, 1, -x, -y);
  g.lineJoin = "round";
  g.lineCap = "round";
  page.insertAdjacentElement("afterend", e);
  Module.overlay = {element: e, g2d: g};
  return 1;
});

EM_JS(void, js_overlay_aim, (int onOverlay), {
  const o = Module.overlay;
  Module.g2d = Module.targetG2d = onOverlay ? o.g2d : Module.pageG2d;
});

EM_JS(void, js_overlay_hide, (), {
  if (Module.overlay) Module.overlay.element.remove();
  Module.overlay = null;
});
// clang-format on

bool inside(RectPx a, RectPx b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

}  // namespace

// Chromium lays the overlay's picture on the screen at whole CSS pixels: an edge between two
// moves it by a fraction of one, and it no longer shows the page's pixels where they are. Its
// edges go at multiples of the fewest device pixels that make whole CSS pixels (3 at a ratio of
// 3, 21 at 2.625), or anywhere when there are none that few.
void AmbientOverlay::setPixelRatio(float ratio) {
  step_ = 1;
  if (!(ratio > 0)) return;
  for (int n = 1; n <= 64; ++n) {
    const double css = n / double(ratio);
    if (css >= 1 - 1e-3 && std::abs(css - std::round(css)) < 1e-3) {
      step_ = float(n);
      return;
    }
  }
}

bool AmbientOverlay::take(RectPx changed, int width, int height) {
  if (shown_) {
    if (!inside(changed, area_)) return false;
    held_ = heldFrames_ == 0 ? changed : unite(held_, changed);
    if (++heldFrames_ == kSettleFrames) {
      const RectPx tight = placeOver(held_, width, height);
      if (2 * tight.w * tight.h < area_.w * area_.h) return false;
    }
    // The whole overlay is repainted, not just what changed: Chromium hands the compositor only
    // the part of a canvas drawn on since its last frame, and where two of the overlay's frames
    // came between two of the compositor's (a busy machine), the part only the earlier one
    // changed was left showing its older picture.
    return true;
  }
  const RectPx area = placeOver(changed, width, height);
  if (area.w <= 0 || area.h <= 0 || area.w * area.h > kMaxShare * float(width) * float(height))
    return false;
  if (js_overlay_place(int(area.x), int(area.y), int(area.w), int(area.h)) != 1) return false;
  area_ = area;
  heldFrames_ = 0;
  shown_ = true;
  return true;
}

RectPx AmbientOverlay::placeOver(RectPx changed, int width, int height) const {
  const float dx = std::ceil(changed.w * kRoom), dy = std::ceil(changed.h * kRoom);
  const auto down = [this](float v) { return std::max(0.0f, std::floor(v / step_) * step_); };
  const auto up = [this](float v, int most) {
    return std::min(float(most), std::ceil(v / step_) * step_);
  };
  const float x0 = down(changed.x - dx), y0 = down(changed.y - dy);
  const float x1 = up(changed.x + changed.w + dx, width);
  const float y1 = up(changed.y + changed.h + dy, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Canvas& AmbientOverlay::begin() {
  js_overlay_aim(1);
  return canvas_;
}

void AmbientOverlay::end() {
  js_overlay_aim(0);
}

void AmbientOverlay::hide() {
  if (shown_) js_overlay_hide();
  shown_ = false;
}

}  // namespace trigon::draw
