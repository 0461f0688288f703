// The tray's fading edges and the counts of hidden tiles.
#include "interaction/tray_edges.h"

#include <algorithm>
#include <string>

#include "interaction/pick_and_drop.h"
#include "interaction/tray_scroller.h"
#include "level/puzzle/geometry.h"
#include "platform/draw/picture.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "artwork/background_swatches.h"

namespace trigon {
namespace {

// The band the fade covers, in world units: from below the tray's tiles to above the tallest.
constexpr float kBandBottom = geometry::kTrayY - 0.6f;
constexpr float kBandTop = geometry::kTrayY + 2.4f;
constexpr float kFadeWidth = 1.1f;
constexpr int kStrips = 10;
constexpr float kBadgeRadius = 0.27f;

// The background's colour behind the tray: the backdrop is a vertical gradient over the
// reference canvas, and the tray stands at this height of it.
Color behindTray(int background) {
  const Swatch s = gameBackgroundSwatch(background);
  const float t = (geometry::kTrayY + 0.9f) / geometry::kViewHeight + 0.5f;
  return mix(s.bottom, s.top, t);
}

void buildEdge(Scene& scene, SceneObject& world, ObjectRef& out, const char* name, float dir) {
  SceneObject& edge = scene.create(name, &world);
  SceneObject& fadeStrips = scene.create("Fade", &edge);
  // Strips from the screen's edge inwards, each less opaque than the one before; `dir` is -1
  // for the left edge and 1 for the right one (x grows inwards from the edge at 0).
  for (int i = 0; i < kStrips; ++i) {
    const float x0 = kFadeWidth * float(i) / kStrips, x1 = kFadeWidth * float(i + 1) / kStrips;
    const float a = 1.0f - (float(i) + 0.5f) / kStrips;
    std::vector<Vec2> strip = {{-dir * x0, kBandBottom},
                               {-dir * x1, kBandBottom},
                               {-dir * x1, kBandTop},
                               {-dir * x0, kBandTop}};
    auto& p = fadeStrips.addComponent<Picture>(std::move(strip), Color{0, 0, 0, a * a});
    p.order = 5;
  }
  SceneObject& badge = scene.create("HiddenCount", &edge);
  badge.setLocalPosition({-dir * 0.42f, geometry::kTrayY + 0.25f, 0});
  auto& disc = badge.addComponent<Picture>(Picture::circle(kBadgeRadius), Color::rgb(0xffffff));
  disc.order = 6;
  disc.edgeColor = Color::rgb(0x1d2340, 0.35f);
  disc.edgeWidth = 0.02f;
  auto& text = badge.addComponent<TextLabel>("0", 0.30f, Color::rgb(0x1d2340));
  text.bold = true;
  text.order = 7;
  text.offset = {0, 0.01f};
  edge.setActive(false);
  out = edge;
}

}  // namespace

TrayEdges& buildTrayEdges(Scene& scene, SceneObject& world, SceneObject& scroller,
                          SceneObject& backgrounds) {
  auto& edges = world.addComponent<TrayEdges>();
  edges.scroller = scroller;
  edges.backgrounds = backgrounds;
  buildEdge(scene, world, edges.left, "TrayLeftEdge", -1);
  buildEdge(scene, world, edges.right, "TrayRightEdge", 1);
  return edges;
}

void TrayEdges::update() {
  SceneObject* s = scroller.get();
  const TrayScroller* tray = s ? s->getComponent<TrayScroller>() : nullptr;
  if (!tray) return;
  int hiddenLeft = 0, hiddenRight = 0;
  tray->hiddenTiles(hiddenLeft, hiddenRight);
  int background = 0;
  if (SceneObject* bgs = backgrounds.get())
    for (int i = 0; i < std::min(bgs->childCount(), gameBackgroundCount()); ++i)
      if (bgs->child(i).activeSelf()) background = i;
  const Color fade = behindTray(background);
  const RectF view = engine().camera().visibleWorld();
  const bool carrying = handler && handler->Picked;
  auto show = [&](ObjectRef& ref, int hidden, float edgeX) {
    SceneObject* edge = ref.get();
    if (!edge) return;
    if (edge->activeSelf() != (hidden > 0)) edge->setActive(hidden > 0);
    if (hidden == 0) return;
    if (edge->position().x != edgeX) edge->setPosition({edgeX, 0, 0});
    // A carried tile is drawn above the tray: the fade must not dim it at the screen's edge.
    SceneObject& strips = edge->child(0);
    if (strips.activeSelf() != !carrying) strips.setActive(!carrying);
    for (auto& c : strips.components())
      if (auto* p = dynamic_cast<Picture*>(c.get()); p && p->color != fade.withAlpha(p->color.a))
        p->color = fade.withAlpha(p->color.a);
    if (auto* label = edge->child(1).getComponent<TextLabel>()) {
      const std::string text = std::to_string(hidden);
      if (label->text != text) label->text = text;
    }
  };
  show(left, hiddenLeft, view.x);
  show(right, hiddenRight, view.x + view.w);
}

}  // namespace trigon
