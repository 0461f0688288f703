// Scene traversal and draw ordering.
#include "platform/draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/draw/picture.h"
#include "platform/draw/stacking.h"
#include "platform/input/camera.h"
#include "platform/log/log.h"
#include "platform/math/stable_sort_by_key.h"
#include "platform/scene/catching.h"
#include "platform/scene/scene.h"

namespace trigon::draw {
namespace {

Affine2 layerToPixels(const Camera& cam, Layer layer) {
  // Both the world and the canvas map to pixels by a scale, a flip of y and a shift.
  Vec2 o = usesCanvasUnits(layer) ? cam.canvasToScreen({0, 0}) : cam.worldToScreen({0, 0});
  Vec2 ex = usesCanvasUnits(layer) ? cam.canvasToScreen({1, 0}) : cam.worldToScreen({1, 0});
  Vec2 ey = usesCanvasUnits(layer) ? cam.canvasToScreen({0, 1}) : cam.worldToScreen({0, 1});
  return {ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
}

// The two ways to pixels, worked out once a frame.
struct ToPixels {
  Affine2 world, canvas;
  explicit ToPixels(const Camera& cam)
      : world(layerToPixels(cam, Layer::World)), canvas(layerToPixels(cam, Layer::Ui)) {}
  const Affine2& of(Layer layer) const { return usesCanvasUnits(layer) ? canvas : world; }
};

struct Entry {
  Drawable* drawable;
  Affine2 toPixels;
  std::optional<RectPx> clip;
  int tree;
};

std::optional<RectPx> intersect(const std::optional<RectPx>& a, RectPx b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return RectPx{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void collect(const SceneObject& o, const ToPixels& cam, std::optional<RectPx> clip,
             std::vector<Entry>& out, int& tree) {
  if (!o.shown()) return;
  const Affine2 world = o.worldMatrix();
  // One look at each component: its drawables, and its first clip (which clips only while on).
  const ClipRect* cr = nullptr;
  bool clipSeen = false;
  for (auto& c : o.components()) {
    if (auto* d = c->as<Drawable>()) {
      if (d->enabled()) out.push_back({d, cam.of(d->layer) * world, clip, tree++});
    } else if (!clipSeen) {
      if (const ClipRect* k = c->as<ClipRect>()) clipSeen = true, cr = k->enabled() ? k : nullptr;
    }
  }
  std::optional<RectPx> inner = clip;
  if (cr) {
    Affine2 m = cam.of(cr->layer) * world;
    Vec2 a = m.apply({cr->center.x - cr->width / 2, cr->center.y - cr->height / 2});
    Vec2 b = m.apply({cr->center.x + cr->width / 2, cr->center.y + cr->height / 2});
    inner = intersect(clip, RectPx{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                   std::abs(b.y - a.y)});
  }
  for (SceneObject* ch : o.children()) {
    const bool free = cr && std::any_of(cr->unclipped.begin(), cr->unclipped.end(),
                                        [ch](const ObjectRef& r) { return r.get() == ch; });
    collect(*ch, cam, free ? clip : inner, out, tree);
  }
}

}  // namespace

void renderScene(const Scene& scene, const Camera& camera, Canvas& canvas, Color clearColour) {
  // The entries' room is kept from frame to frame (taken, so a scene drawn from within a draw
  // gets room of its own).
  static thread_local std::vector<Entry> room;
  std::vector<Entry> entries = std::move(room);
  entries.clear();
  int tree = 0;
  const ToPixels toPixels(camera);
  for (SceneObject* r : scene.roots()) collect(*r, toPixels, std::nullopt, entries, tree);
  // By layer and order; equal ones stay in tree order, which is the order they were collected in.
  stableSortByKey(entries, [](const Entry& e) {
    const StackKey key = stackKey(*e.drawable, e.tree);
    return ordered(key.layer, key.order);
  });
  canvas.clear(clearColour);
  std::optional<RectPx> current;
  bool inBackdrop = false;
  // The backdrop is drawn first (the lowest layer); it is marked where the first drawing above
  // it starts, when no clip is left open around it.
  auto endBackdrop = [&] {
    if (inBackdrop && !current) canvas.endBackdrop();
    inBackdrop = false;
  };
  for (Entry& e : entries) {
    if (e.drawable->layer == Layer::Backdrop)
      inBackdrop = true;
    else
      endBackdrop();
    bool same = (!current && !e.clip) ||
                (current && e.clip && current->x == e.clip->x && current->y == e.clip->y &&
                 current->w == e.clip->w && current->h == e.clip->h);
    if (!same) {
      if (current) canvas.popClip();
      if (e.clip) canvas.pushClip(*e.clip);
      current = e.clip;
    }
    const Affine2& m = e.toPixels;
    float scale = (std::sqrt(m.a * m.a + m.b * m.b) + std::sqrt(m.c * m.c + m.d * m.d)) / 2;
    DrawContext ctx{canvas, camera, m, scale};
    if (const std::optional<std::string> what = failureOf([&] { e.drawable->draw(ctx); }))
      log::error(e.drawable->object().path() + ": draw: " + *what);
  }
  if (current) canvas.popClip();
  current.reset();
  endBackdrop();
  room = std::move(entries);
}

}  // namespace trigon::draw
