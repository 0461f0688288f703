// Applying the framing to the camera and the tray.
#include "game/screen_framing.h"

#include <algorithm>

#include "interaction/tile_instance.h"
#include "interaction/tray_scroller.h"
#include "level/puzzle/geometry.h"
#include "platform/input/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {

bool sameScreen(const ScreenShape& a, const ScreenShape& b) {
  return a.width == b.width && a.height == b.height && a.safeTop == b.safeTop &&
         a.safeBottom == b.safeBottom && a.pixelRatio == b.pixelRatio;
}

// The tiles' reach above and below their reference rows, over every tile of the level.
TrayContent trayContent(const SceneObject* tray, const SceneObject* placed) {
  TrayContent c;
  c.tiles = 0;
  const float half = geometry::kYOffset / 2;
  for (const SceneObject* holder : {tray, placed}) {
    if (!holder) continue;
    for (const SceneObject* tile : holder->children()) {
      if (tile->destroying() || !tile->getComponent<TileInstance>()) continue;
      ++c.tiles;
      for (const SceneObject* cell : tile->children()) {
        const float y = cell->localPosition().y;
        c.top = std::max(c.top, y + half);
        c.bottom = std::min(c.bottom, y - half);
      }
    }
  }
  c.tiles = std::max(c.tiles, 1);
  return c;
}

bool sameBoard(const WorldBox& a, const WorldBox& b) {
  return a.left == b.left && a.right == b.right && a.bottom == b.bottom && a.top == b.top;
}

}  // namespace

bool ScreenFraming::Inputs::operator==(const Inputs& o) const {
  return sameScreen(screen, o.screen) && canvasScale == o.canvasScale &&
         sameBoard(board, o.board) && tray.tiles == o.tray.tiles && tray.top == o.tray.top &&
         tray.bottom == o.tray.bottom;
}

WorldBox boardBounds(const SceneObject& board) {
  WorldBox box;
  bool any = false;
  const float hx = geometry::kXOffset, hy = geometry::kYOffset / 2;
  for (const SceneObject* cell : board.children()) {
    // Board cells carry a contact shape; a hint copy or a marker does not, and a finished
    // board's cells lose theirs (the framing then stays as it was).
    if (cell->destroying() || !cell->getComponent<Collider>()) continue;
    const Vec2 p = cell->position().xy();
    if (!any) box = {p.x, p.y, p.x, p.y};
    box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
           std::max(box.top, p.y)};
    any = true;
  }
  if (!any) return {};
  return {box.left - hx, box.bottom - hy, box.right + hx, box.top + hy};
}

void ScreenFraming::onDestroy() {
  use<Camera>().setZoom(0);
  use<Camera>().setCenter({0, 0});
}

void ScreenFraming::refresh() {
  const Camera& camera = use<Camera>();
  Inputs in;
  in.screen = {float(camera.screenWidth()), float(camera.screenHeight()), camera.safeTop(),
               camera.safeBottom(), camera.pixelRatio()};
  in.canvasScale = camera.pixelsPerCanvasUnit();
  const SceneObject* b = board.get();
  in.board = b ? boardBounds(*b) : WorldBox{};
  in.tray = trayContent(tray.get(), placed.get());
  if (in.board.empty()) {
    // Nothing to frame: keep the last board's framing, re-fitted if the screen changed.
    if (!last_ || sameScreen(last_->screen, in.screen)) return;
    in.board = last_->board;
    in.tray = last_->tray;
  }
  if (last_ && *last_ == in) return;
  const bool newLevel =
      !last_ || !sameBoard(last_->board, in.board) || last_->tray.tiles != in.tray.tiles;
  last_ = in;
  framing_ = frameGame(in.screen, in.canvasScale, in.board, in.tray);
  apply(*framing_, newLevel);
}

void ScreenFraming::apply(const GameFraming& f, bool newLevel) {
  Camera& camera = use<Camera>();
  camera.setZoom(f.zoom);
  camera.setCenter(f.cameraCenter);
  if (SceneObject* t = tray.get()) {
    const Vec3 at = t->localPosition();
    t->setLocalPosition({at.x, f.trayRowY, at.z});
    t->setLocalScale({f.trayScale, f.trayScale, 1});
    // A tile carried out of the tray keeps the board's scale while the tray's changes.
    for (SceneObject* tile : t->children())
      if (auto* ti = tile->getComponent<TileInstance>(); ti && ti->CurrentlyPicked)
        tile->setLocalScale({1 / f.trayScale, 1 / f.trayScale, 1});
  }
  if (SceneObject* s = scroller.get())
    if (auto* ts = s->getComponent<TrayScroller>()) {
      ts->laneLeft = f.trayLaneWorld.left;
      ts->laneRight = f.trayLaneWorld.right;
      ts->bandBottom = f.trayLaneWorld.bottom;
      ts->bandTop = f.trayLaneWorld.top;
      ts->settleNow(newLevel);
    }
  use<FrameClock>().requestFrame();
}

}  // namespace trigon
