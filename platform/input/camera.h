// The main camera: orthographic, looking straight along the depth axis, with the portrait
// layout of the game on any window. The 9:16 design viewport always fits: taller screens show
// more above and below, wider ones show more at the sides (the background fills them).
// The UI lives on a 1080 x 1920 reference canvas scaled the same way; both y axes point up.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;  // lower-left corner and size
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class Camera {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  Camera();
  // Window size in pixels and the safe-area insets (pixels; phones with notches).
  void setScreen(int widthPx, int heightPx, float safeTopPx = 0, float safeBottomPx = 0);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  float safeTop() const { return safeTop_; }
  float safeBottom() const { return safeBottom_; }
  // Screen pixels per CSS pixel or window point (2 or 3 on phones): sizes meant for a finger
  // or an eye are given in points and converted with it.
  void setPixelRatio(float ratio) { pixelRatio_ = ratio > 0 ? ratio : 1; }
  float pixelRatio() const { return pixelRatio_; }

  // The world size of the 9:16 design viewport that always fits on screen.
  void setDesignViewport(float worldWidth, float worldHeight);
  void setCenter(Vec2 worldCenter) { center_ = worldCenter; }
  Vec2 center() const { return center_; }
  // Frames the world at this many screen pixels per world unit instead of fitting the design
  // viewport (a level framed to its board); 0 goes back to the design viewport.
  void setZoom(float pixelsPerWorldUnit);
  bool zoomed() const { return zoom_ > 0; }
  float pixelsPerWorldUnit() const { return ppu_; }
  float pixelsPerCanvasUnit() const { return uiScale_; }

  // Screen pixels have y down with (0, 0) at the top left.
  Vec2 screenToWorld(Vec2 px) const;
  Vec2 worldToScreen(Vec2 world) const;
  Ray screenPointToRay(Vec2 px) const;
  Vec2 screenToCanvas(Vec2 px) const;
  Vec2 canvasToScreen(Vec2 canvas) const;
  // The canvas area visible on this screen (at least the reference canvas), inside the safe
  // area, centred on (0, 0).
  RectF visibleCanvas() const;
  // The world area visible on this screen.
  RectF visibleWorld() const;

 private:
  void update();
  int width_ = 1080, height_ = 1920;
  float safeTop_ = 0, safeBottom_ = 0;
  Vec2 center_{};
  float viewWidth_ = 9, viewHeight_ = 16;
  float ppu_ = 1;
  float uiScale_ = 1;
  float zoom_ = 0;
  float pixelRatio_ = 1;
};

}  // namespace trigon
