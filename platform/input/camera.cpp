// Camera conversions between screen pixels, world units and canvas units.
#include "platform/input/camera.h"

#include <algorithm>

namespace trigon {

// The conversions read two cached scales, `ppu_` for the world and `uiScale_` for the canvas,
// which update derives from the screen, insets, viewport and zoom. Whatever changes one of those
// inputs must call update afterwards, as the setters here do. Running it here makes the header's
// defaults usable at once: 1080 x 1920 pixels over 9 x 16 units gives 120 pixels per unit.
Camera::Camera() {
  update();
}

void Camera::setScreen(int widthPx, int heightPx, float safeTopPx, float safeBottomPx) {
  // At least one pixel each way keeps the width's scale above zero, since the conversions divide
  // by it.
  width_ = std::max(widthPx, 1);
  height_ = std::max(heightPx, 1);
  safeTop_ = safeTopPx;
  safeBottom_ = safeBottomPx;
  update();
}

void Camera::setDesignViewport(float worldWidth, float worldHeight) {
  viewWidth_ = worldWidth;
  viewHeight_ = worldHeight;
  update();
}

void Camera::setZoom(float pixelsPerWorldUnit) {
  zoom_ = pixelsPerWorldUnit > 0 ? pixelsPerWorldUnit : 0;
  update();
}

void Camera::update() {
  const float w = float(width_), h = float(height_) - safeTop_ - safeBottom_;
  // The smaller ratio lets the whole viewport fit: 1080 x 2400 over 9 x 16 gives min(120, 150) =
  // 120. Insets taller than the screen count as a height of 1.
  ppu_ = zoom_ > 0 ? zoom_ : std::min(w / viewWidth_, std::max(h, 1.0f) / viewHeight_);
  uiScale_ = std::min(w / kCanvasWidth, std::max(h, 1.0f) / kCanvasHeight);
}

Vec2 Camera::screenToWorld(Vec2 px) const {
  // The middle of the safe area, not of the screen: height 1920 with a top inset of 100 gives
  // 1010.
  const float midY = safeTop_ + (float(height_) - safeTop_ - safeBottom_) / 2;
  return {center_.x + (px.x - float(width_) / 2) / ppu_, center_.y - (px.y - midY) / ppu_};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  const float midY = safeTop_ + (float(height_) - safeTop_ - safeBottom_) / 2;
  return {float(width_) / 2 + (world.x - center_.x) * ppu_, midY - (world.y - center_.y) * ppu_};
}

Ray Camera::screenPointToRay(Vec2 px) const {
  Vec2 w = screenToWorld(px);
  return {{w.x, w.y, -10.0f}, {0, 0, 1}};
}

Vec2 Camera::screenToCanvas(Vec2 px) const {
  const float midY = safeTop_ + (float(height_) - safeTop_ - safeBottom_) / 2;
  return {(px.x - float(width_) / 2) / uiScale_, -(px.y - midY) / uiScale_};
}

Vec2 Camera::canvasToScreen(Vec2 c) const {
  const float midY = safeTop_ + (float(height_) - safeTop_ - safeBottom_) / 2;
  return {float(width_) / 2 + c.x * uiScale_, midY - c.y * uiScale_};
}

// At 1080 x 2400 without insets the scale is 1, so the area is 1080 x 2400 from (-540, -1200).
RectF Camera::visibleCanvas() const {
  const float w = float(width_) / uiScale_;
  const float h = (float(height_) - safeTop_ - safeBottom_) / uiScale_;
  return {-w / 2, -h / 2, w, h};
}

RectF Camera::visibleWorld() const {
  const float w = float(width_) / ppu_, h = float(height_) / ppu_;
  return {center_.x - w / 2, center_.y - h / 2, w, h};
}

}  // namespace trigon
