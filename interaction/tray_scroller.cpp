// Tray centring and sideways scrolling.
#include "interaction/tray_scroller.h"

#include <algorithm>
#include <cmath>

#include "interaction/grab.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tile_instance.h"
#include "level/puzzle/geometry.h"
#include "platform/draw/picture.h"
#include "platform/input/pointer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_system.h"

namespace trigon {

namespace {
// How far a tray tile reaches to either side of its slot, in the tray's own units.
constexpr float kReach =
    float(geometry::kMaxTileColumnReach) * geometry::kXOffset + geometry::kXOffset;

float trayScale(const SceneObject& tray) {
  const float s = tray.localScale().x;
  return s > 0 ? s : 1.0f;
}
}  // namespace

void TrayScroller::lane(float& left, float& right) const {
  if (laneRight > laneLeft) {
    left = laneLeft;
    right = laneRight;
    return;
  }
  const RectF view = use<Camera>().visibleWorld();
  left = view.x + margin;
  right = view.x + view.w - margin;
}

void TrayScroller::range(float& lowest, float& highest) const {
  const SceneObject& t = *tray;
  const float scale = trayScale(t);
  const float reach = kReach;
  // Each tile stands at its own local x and reaches `reach` to either side. Usually tile k
  // stands at 2k - 1, but the tiles of a level loaded while old ones were still leaving take
  // the places after those, so the real places count.
  float first = -1, last = -1;
  bool any = false;
  for (const SceneObject* tile : t.children()) {
    if (tile->destroying()) continue;
    const float x = tile->localPosition().x;
    first = any ? std::min(first, x) : x;
    last = any ? std::max(last, x) : x;
    any = true;
  }
  // In world units from here on: the tray's x is its parent's (the world's) x.
  const float left = (first - reach) * scale, right = (last + reach) * scale;
  float viewLeft = 0, viewRight = 0;
  lane(viewLeft, viewRight);
  if (right - left <= viewRight - viewLeft) {
    const float centred = (viewLeft + viewRight) / 2 - (left + right) / 2;
    lowest = highest = centred;
    return;
  }
  highest = viewLeft - left;   // the first tile at the left edge
  lowest = viewRight - right;  // the last tile at the right edge
}

void TrayScroller::hiddenTiles(int& left, int& right) const {
  left = right = 0;
  const SceneObject* t = tray.get();
  if (!t) return;
  float viewLeft = 0, viewRight = 0;
  lane(viewLeft, viewRight);
  // A tile counts as hidden once the middle of its cells is past the edge or nearly: then
  // most of it is out of sight.
  const float kInset = 0.15f * trayScale(*t);
  for (const SceneObject* tile : t->children()) {
    if (tile->destroying() || tile->childCount() == 0) continue;
    if (const auto* ti = tile->getComponent<TileInstance>(); ti && ti->CurrentlyPicked) continue;
    float x = 0;
    for (const SceneObject* cell : tile->children()) x += cell->position().x;
    x /= float(tile->childCount());
    if (x < viewLeft + kInset) ++left;
    if (x > viewRight - kInset) ++right;
  }
}

std::optional<Vec2> TrayScroller::emptySpot(float nearX, float dx) const {
  const SceneObject* t = tray.get();
  if (!t) return std::nullopt;
  float left = 0, right = 0;
  lane(left, right);
  const float step = 0.1f * trayScale(*t);
  for (int row = 0; row <= 8; ++row) {
    const float y = bandTop - (bandTop - bandBottom) * (0.05f + 0.9f * float(row) / 8.0f);
    for (int k = 0; k <= 80; ++k) {
      const float off = (k % 2 ? 1.0f : -1.0f) * float((k + 1) / 2) * step;
      const Vec2 at{nearX + off, y};
      if (std::min(at.x, at.x + dx) < left || std::max(at.x, at.x + dx) > right) continue;
      if (!tileCellToTake(use<PhysicsSystem>(), at, t)) return at;
    }
  }
  return std::nullopt;
}

void TrayScroller::settleNow(bool atStart) {
  SceneObject* t = tray.get();
  if (!t || (handler && handler->Picked) || pressed_) return;
  float lo = 0, hi = 0;
  range(lo, hi);
  Vec3 pos = t->localPosition();
  pos.x = atStart ? hi : std::clamp(pos.x, lo, hi);
  t->setLocalPosition(pos);
}

void TrayScroller::update() {
  scroll();
  clipToLane();
}

void TrayScroller::clipToLane() {
  SceneObject* t = tray.get();
  if (!t) return;
  // Tiles scrolled past the lane's ends are not drawn (beside a landscape board they would lie
  // over it); the tile being carried and one settling back are drawn wherever they are.
  auto* clip = t->getComponent<ClipRect>();
  if (!clip) {
    clip = &t->addComponent<ClipRect>();
    clip->layer = Layer::World;
  }
  float left = 0, right = 0;
  lane(left, right);
  const Camera& camera = use<Camera>();
  const float edge = 6 * camera.pixelRatio() / camera.pixelsPerWorldUnit();  // the lane's margin
  const float scale = trayScale(*t), x = t->position().x;
  clip->width = (right - left + 2 * edge) / scale;
  clip->center = {((left + right) / 2 - x) / scale, 0};
  clip->height = 2 * camera.visibleWorld().h / scale;
  clip->unclipped.clear();
  if (handler && handler->Picked) clip->unclipped.push_back(handler->Picked);
  if (handler)
    for (const ObjectRef& r : handler->look().settlingTiles()) clip->unclipped.push_back(r);
}

void TrayScroller::scroll() {
  SceneObject* t = tray.get();
  if (!t) return;
  Pointer& p = use<Pointer>();
  const Camera& camera = use<Camera>();
  float lo = 0, hi = 0;
  range(lo, hi);
  Vec3 pos = t->localPosition();
  if (p.wentDown()) {
    const Vec2 w = camera.screenToWorld(p.position());
    // A press that takes a tile (on it or near it) does not scroll.
    // (The pointer handler may have taken it already this frame.)
    const bool onTile = (handler && handler->Picked) ||
                        tileCellToTake(use<PhysicsSystem>(), w, tray.get()) != nullptr;
    UiSystem* ui = use<UiSystem>();
    const bool onUi = ui && ui->takesPointer(camera.screenToCanvas(p.position()));
    pressed_ = !onTile && !onUi && w.y >= bandBottom && w.y <= bandTop && lo < hi;
    scrolling_ = false;
    grabX_ = w.x;
    startTrayX_ = pos.x;
  } else if (p.wentUp()) {
    pressed_ = scrolling_ = false;
  }
  if (pressed_ && p.held()) {
    const float x = camera.screenToWorld(p.position()).x;
    if (std::fabs(x - grabX_) > 0.05f) scrolling_ = true;
    if (scrolling_) {
      float target = startTrayX_ + (x - grabX_);
      // A little give past the ends, like the stage's elastic scroll.
      if (target > hi) target = hi + (target - hi) * 0.3f;
      if (target < lo) target = lo + (target - lo) * 0.3f;
      pos.x = target;
      t->setLocalPosition(pos);
    }
    return;
  }
  // Settle inside the range (or on the centre when everything fits), but never under a tile
  // that is being carried: it is still the tray's child and would be dragged along.
  if (handler && handler->Picked) {
    carried_ = handler->Picked;
    return;
  }
  // The tile let go in the last frame is back in the tray: bring it into view.
  if (SceneObject* c = carried_.get(); c && c->parent() == t) reveal_ = carried_;
  carried_ = ObjectRef();
  float goal = std::clamp(pos.x, lo, hi);
  if (SceneObject* r = reveal_.get(); r && r->parent() == t) {
    float viewLeft = 0, viewRight = 0;
    lane(viewLeft, viewRight);
    const float scale = trayScale(*t);
    const float reach = kReach * scale;
    const float x = r->localPosition().x * scale;  // its place in the tray
    const float want = std::clamp(pos.x, viewLeft + reach - t->parent()->position().x - x,
                                  viewRight - reach - t->parent()->position().x - x);
    goal = std::clamp(want, lo, hi);
    if (std::fabs(goal - pos.x) <= 1e-4f) reveal_ = ObjectRef();
  } else {
    reveal_ = ObjectRef();
  }
  if (std::fabs(goal - pos.x) > 1e-4f) {
    const float k = 1.0f - std::exp(-12.0f * use<FrameClock>().deltaTime());
    pos.x += (goal - pos.x) * k;
    if (std::fabs(goal - pos.x) < 0.002f) pos.x = goal;
    t->setLocalPosition(pos);
    use<FrameClock>().requestFrame();
  }
}

}  // namespace trigon
