// The tray's fading edges and the counts of hidden tiles.
#include "interaction/tray_edges.h"

#include <algorithm>
#include <string>

#include "artwork/background_swatches.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tray_scroller.h"
#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/input/camera.h"
#include "platform/scene/scene.h"

namespace trigon {
namespace {

// The fade is built over a band one unit high and this wide, and stretched to the tray's lane.
constexpr float kFadeWidth = 1.1f;
constexpr int kStrips = 10;
constexpr float kBadgeRadius = 0.27f;

// The background's colour behind the tray: the backdrop is a vertical gradient over the
// reference canvas, and the tray stands at `height` of it (0 bottom, 1 top).
Color behindTray(int background, float height) {
  const Swatch s = gameBackgroundSwatch(background);
  return mix(s.bottom, s.top, std::clamp(height, 0.0f, 1.0f));
}

void buildEdge(Scene& scene, SceneObject& world, ObjectRef& out, const char* name, float dir) {
  SceneObject& edge = scene.create(name, &world);
  SceneObject& fadeStrips = scene.create("Fade", &edge);
  // Strips from the screen's edge inwards, each less opaque than the one before; `dir` is -1
  // for the left edge and 1 for the right one (x grows inwards from the edge at 0).
  for (int i = 0; i < kStrips; ++i) {
    const float x0 = kFadeWidth * float(i) / kStrips, x1 = kFadeWidth * float(i + 1) / kStrips;
    const float a = 1.0f - (float(i) + 0.5f) / kStrips;
    std::vector<Vec2> strip = {{-dir * x0, 0}, {-dir * x1, 0}, {-dir * x1, 1}, {-dir * x0, 1}};
    auto& p = fadeStrips.addComponent<Picture>(std::move(strip), Color{0, 0, 0, a * a});
    p.order = 5;
  }
  SceneObject& badge = scene.create("HiddenCount", &edge);
  badge.setLocalPosition({-dir * 0.42f, 0.25f, 0});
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

// The world y of the tray tiles' reference row.
float trayRowY(const TrayScroller& scroller) {
  const SceneObject* t = scroller.tray.get();
  return t ? t->position().y : 0;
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
  const Camera& camera = use<Camera>();
  // As tall as the tiles reach above and below their row (a landscape lane is much taller, and
  // a flat fade over all of it would show against the background's gradient).
  float bandBottom = tray->bandBottom, bandTop = tray->bandTop;
  if (const SceneObject* t = tray->tray.get()) {
    float lo = 0, hi = 0;
    bool any = false;
    for (const SceneObject* tile : t->children())
      for (const SceneObject* cell : tile->children()) {
        const float y = cell->localPosition().y;
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
      }
    if (any) {
      const float s = t->localScale().y, row = t->position().y, pad = 0.4f;
      bandBottom = std::max(bandBottom, row + (lo - pad) * s);
      bandTop = std::min(bandTop, row + (hi + pad) * s);
    }
  }
  const float middle = camera.worldToScreen({0, (bandBottom + bandTop) / 2}).y;
  const Color fade = behindTray(background, 1 - middle / float(std::max(1, camera.screenHeight())));
  float laneLeft = 0, laneRight = 0;
  tray->lane(laneLeft, laneRight);
  // The fades are as tall as the tray's band and as wide as its tiles' scale makes a cell.
  const SceneObject* trayObject = tray->tray.get();
  const float scale = trayObject ? trayObject->localScale().x : 1.0f;
  const bool carrying = handler && handler->Picked;
  auto show = [&](ObjectRef& ref, int hidden, float edgeX) {
    SceneObject* edge = ref.get();
    if (!edge) return;
    if (edge->activeSelf() != (hidden > 0)) edge->setActive(hidden > 0);
    if (hidden == 0) return;
    const Vec3 at{edgeX, bandBottom, 0};
    if (edge->position() != at) edge->setPosition(at);
    SceneObject& fadeStrips = edge->child(0);
    const Vec3 stretch{scale, bandTop - bandBottom, 1};
    if (fadeStrips.localScale() != stretch) fadeStrips.setLocalScale(stretch);
    SceneObject& badge = edge->child(1);
    const float sign = badge.localPosition().x < 0 ? -1.0f : 1.0f;
    const Vec3 badgeAt{sign * 0.42f * scale, 0.25f * scale + (trayRowY(*tray) - bandBottom), 0};
    if (badge.localPosition() != badgeAt) badge.setLocalPosition(badgeAt);
    const Vec3 badgeScale{scale, scale, 1};
    if (badge.localScale() != badgeScale) badge.setLocalScale(badgeScale);
    // A carried tile is drawn above the tray: the fade must not dim it at the screen's edge.
    SceneObject& strips = edge->child(0);
    if (strips.activeSelf() != !carrying) strips.setActive(!carrying);
    for (auto& c : strips.components())
      if (auto* p = c->as<Picture>(); p && p->color != fade.withAlpha(p->color.a))
        p->color = fade.withAlpha(p->color.a);
    if (auto* label = edge->child(1).getComponent<TextLabel>()) {
      const std::string text = std::to_string(hidden);
      if (label->text != text) label->text = text;
    }
  };
  show(left, hiddenLeft, laneLeft);
  show(right, hiddenRight, laneRight);
}

}  // namespace trigon
