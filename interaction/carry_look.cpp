// The carried tile's drawing, its shadow, the landing outline and the settle after a release.
#include "interaction/carry_look.h"

#include <algorithm>
#include <cmath>

#include "interaction/play_field.h"
#include "platform/draw/picture.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {

constexpr Vec2 kShadowOffset{0.05f, -0.12f};
constexpr Color kShadow{0.02f, 0.02f, 0.08f, 0.26f};
constexpr Color kOutlineFill{1, 1, 1, 0.16f};
constexpr Color kOutlineEdge{1, 1, 1, 0.92f};
constexpr Color kOutlineOverTile{1, 1, 1, 0.85f};
constexpr Color kTint{0.93f, 0.13f, 0.18f, 0.78f};
constexpr Color kTintEdge{1.0f, 0.16f, 0.2f, 1.0f};
// A refused tile's shake: how far (world units at board scale) and how fast (radians a second).
constexpr float kShakeWidth = 0.06f;
constexpr float kShakeRate = 70.0f;
// A cell of a tile let go between places marks the board cell whose centre is this near.
constexpr float kUnderCell = 0.16f;
constexpr float kSamePlace = 0.05f;

const SceneObject* boardCellNear(const SceneObject& board, Vec2 at, float reach) {
  const SceneObject* best = nullptr;
  float bestD = reach * reach;
  for (const SceneObject* cell : board.children()) {
    if (cell->destroying() || !cell->getComponent<Collider>()) continue;
    const Vec2 d = cell->position().xy() - at;
    const float dd = d.x * d.x + d.y * d.y;
    if (dd < bestD) {
      bestD = dd;
      best = cell;
    }
  }
  return best;
}

float easeOut(float t) {
  const float u = 1 - std::clamp(t, 0.0f, 1.0f);
  return 1 - u * u * u;
}

// A fresh object at the world origin beside the tiles, for pictures in world coordinates: at
// the world's scale too, though the tray beside which it stands is drawn smaller.
SceneObject& overlay(SceneObject& besides, const char* name) {
  SceneObject* parent = besides.parent();
  SceneObject& o = besides.scene().create(name, parent);
  const Vec2 s = parent ? parent->lossyScale() : Vec2{1, 1};
  o.setLocalScale({s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1, 1});
  o.setPosition({0, 0, 0});
  return o;
}

void setPictures(SceneObject& o, const std::vector<std::vector<Vec2>>& shapes, Color fill,
                 Color edge, float edgeWidth, int order) {
  std::vector<Picture*> pictures;
  for (auto& c : o.components())
    if (auto* p = c->as<Picture>()) pictures.push_back(p);
  for (size_t i = 0; i < shapes.size(); ++i) {
    Picture* p = i < pictures.size() ? pictures[i] : &o.addComponent<Picture>();
    p->points = shapes[i];
    p->color = fill;
    p->edgeColor = edge;
    p->edgeWidth = edgeWidth;
    p->order = order;
  }
  for (size_t i = shapes.size(); i < pictures.size(); ++i) pictures[i]->color.a = 0;
}

}  // namespace

std::vector<Vec2> cellCorners(const SceneObject& cell, Vec2 shift) {
  std::vector<Vec2> out;
  cellCornersInto(cell, shift, out);
  return out;
}

void cellCornersInto(const SceneObject& cell, Vec2 shift, std::vector<Vec2>& out) {
  out.clear();
  const auto* poly = cell.getComponent<PolygonCollider>();
  if (!poly) return;
  const Affine2 m = cell.worldMatrix();
  for (Vec2 p : poly->points) out.push_back(m.apply(p) + shift);
}

void CarryLook::outlineCells(const SceneObject& tile, Vec2 shift) {
  shapes_.resize(tile.children().size());
  for (size_t k = 0; k < shapes_.size(); ++k)
    cellCornersInto(*tile.children()[k], shift, shapes_[k]);
}

void CarryLook::drawAt(SceneObject& tile, Vec2 offset, float scale) {
  // Each cell's pictures are its children; moving them moves nothing the rules look at.
  // `offset` is in world units, the cells' positions in the tile's (scaled by the tray's scale
  // while it rests there).
  const float units = tile.lossyScale().x;
  const Vec2 tileOffset = units > 0 ? offset * (1 / units) : offset;
  for (SceneObject* cell : tile.children()) {
    const Vec3 p = cell->localPosition();
    const Vec2 worldShift = tileOffset + Vec2{p.x, p.y} * (scale - 1);
    const Vec2 local = Affine2::rotationDegrees(-cell->localRotation()).applyVector(worldShift);
    for (SceneObject* picture : cell->children()) {
      picture->setLocalPosition({local.x, local.y, 0});
      picture->setLocalScale({scale, scale, 1});
    }
  }
}

void CarryLook::clearCarry() {
  if (SceneObject* s = shadow_.get()) s->destroy();
  if (SceneObject* o = outline_.get()) o->destroy();
  shadow_ = outline_ = ObjectRef();
}

void CarryLook::begin(SceneObject& tile, Vec2 fromOffset, float fromScale) {
  std::erase_if(settling_, [&](const Settle& s) { return s.tile.get() == &tile; });
  clearCarry();
  grow_ = {ObjectRef(tile), fromOffset, fromScale, kGrowSeconds, 0};
  const bool grows = fromScale != 1 || fromOffset.x != 0 || fromOffset.y != 0;
  if (!grows) grow_.elapsed = grow_.seconds;
  drawnOffset_ = grows ? fromOffset : Vec2{};
  drawnScale_ = grows ? fromScale : kCarryScale;
  drawAt(tile, drawnOffset_, drawnScale_);
  shadow_ = overlay(tile, "CarryShadow");
}

void CarryLook::follow(SceneObject& tile, PlayField* field) {
  if (SceneObject* s = shadow_.get()) {
    const Vec2 origin = tile.position().xy();
    outlineCells(tile, {});
    for (std::vector<Vec2>& corners : shapes_)
      for (Vec2& c : corners)
        c = origin + drawnOffset_ + (c - origin) * drawnScale_ + kShadowOffset * drawnScale_;
    setPictures(*s, shapes_, kShadow, {0, 0, 0, 0}, 0, 0);
  }
  if (!field) return;
  const LandingCheck check = checkLanding(tile, field->boardCells(), field->placedTiles());
  if (!check.allFit()) {
    if (SceneObject* o = outline_.get()) o->destroy();
    outline_ = ObjectRef();
    return;
  }
  SceneObject* o = outline_.get();
  if (!o) {
    o = &overlay(tile, "LandingOutline");
    outline_ = *o;
  }
  outlineCells(tile, check.shift);
  // The fill above the board's cells, below every tile; the edges again over the carried tile
  // (drawn at order 1), so that the place shows around the finger that hides the tile.
  setPictures(*o, shapes_, kOutlineFill, kOutlineEdge, 0.035f, -5);
  SceneObject* edges = o->childCount() > 0 ? &o->child(0) : nullptr;
  if (!edges) {
    edges = &o->scene().create("LandingEdges", o);
    edges->setLocalPosition({0, 0, 0});
  }
  setPictures(*edges, shapes_, {1, 1, 1, 0}, kOutlineOverTile, 0.03f, 3);
}

void CarryLook::end(SceneObject& tile, Vec2 releasedAt, float releasedScale,
                    const LandingCheck& atRelease, const SceneObject* board) {
  clearCarry();
  grow_ = {};
  const Vec2 now = tile.position().xy();
  const bool landed = atRelease.allFit();
  // Drawn as it was let go: at the carried size of the scale it had then, which differs from
  // its scale now when it went back to the tray.
  const float nowScale = tile.lossyScale().x;
  const float from = drawnScale_ * (nowScale > 0 ? releasedScale / nowScale : 1);
  settling_.push_back({ObjectRef(tile), releasedAt - now + drawnOffset_, from,
                       landed ? kSettleSeconds : kReturnSeconds, 0});
  drawAt(tile, releasedAt - now + drawnOffset_, from);
  drawnOffset_ = {};
  drawnScale_ = kCarryScale;
  if (landed || !board) return;
  // Show on the board's own cells where the tile was tried and did not fit: at the nearest
  // place, the cells that refused it; let go between places, the cells under it. Cells of the
  // tile off the board show nothing, and a tile let go away from the board is no miss at all.
  std::vector<std::vector<Vec2>> shapes;
  const float back = nowScale > 0 ? releasedScale / nowScale : 1;
  const Vec2 shift = atRelease.place ? atRelease.shift : Vec2{};
  // In the level's own units, whatever scale the board is framed at.
  const float reach = (atRelease.place ? kSamePlace : kUnderCell) * board->lossyScale().x;
  for (int k = 0; k < tile.childCount(); ++k) {
    if (atRelease.place && size_t(k) < atRelease.fits.size() && atRelease.fits[size_t(k)]) continue;
    const Vec2 centre = releasedAt + (tile.child(k).position().xy() - now) * back + shift;
    if (const SceneObject* cell = boardCellNear(*board, centre, reach))
      shapes.push_back(cellCorners(*cell));
  }
  if (SceneObject* t = tint_.get()) t->destroy();
  tint_ = ObjectRef();
  if (shapes.empty()) return;
  settling_.back().shake = kShakeSeconds;
  // Beside the board, in its parent's units: not in the tray the tile went back to, whose
  // scale and clipping are not the board's.
  SceneObject* world = board->parent();
  if (!world) return;
  const Affine2 toLocal = world->worldMatrix().inverse();
  for (auto& shape : shapes)
    for (Vec2& c : shape) c = toLocal.apply(c);
  SceneObject& t = tile.scene().create("MissTint", world);
  // On the board's cells, under every tile: the red never mixes with a tile's colour. A cell
  // that a placed tile covers still shows its red rim, drawn over the tiles.
  setPictures(t, shapes, kTint, {0, 0, 0, 0}, 0, -4);
  SceneObject& rim = t.scene().create("MissRim", &t);
  setPictures(rim, shapes, {0, 0, 0, 0}, kTintEdge, 0.045f, 3);
  tint_ = t;
  tintElapsed_ = 0;
}

void CarryLook::animate(float dt) {
  if (SceneObject* tile = grow_.tile.get(); tile && grow_.elapsed < grow_.seconds) {
    grow_.elapsed += dt;
    const float k = easeOut(grow_.elapsed / grow_.seconds);
    drawnOffset_ = grow_.from * (1 - k);
    drawnScale_ = grow_.scale + (kCarryScale - grow_.scale) * k;
    drawAt(*tile, drawnOffset_, drawnScale_);
  }
  for (Settle& s : settling_) {
    SceneObject* tile = s.tile.get();
    if (!tile) continue;
    s.elapsed += dt;
    if (s.elapsed < s.seconds) {
      const float k = easeOut(s.elapsed / s.seconds);
      drawAt(*tile, s.from * (1 - k), s.scale + (1 - s.scale) * k);
    } else if (const float t = s.elapsed - s.seconds; t < s.shake) {
      // A short side to side shake that dies away: "not there".
      const float size = tile->lossyScale().x;
      const float x = kShakeWidth * size * std::sin(t * kShakeRate) * (1 - t / s.shake);
      drawAt(*tile, {x, 0}, 1);
    } else {
      drawAt(*tile, {}, 1);
    }
  }
  std::erase_if(settling_,
                [](const Settle& s) { return !s.tile || s.elapsed >= s.seconds + s.shake; });
  if (SceneObject* t = tint_.get()) {
    tintElapsed_ += dt;
    // Full for the first half, then it fades.
    const float fade = std::clamp((tintElapsed_ / kTintSeconds - 0.5f) * 2, 0.0f, 1.0f);
    std::vector<Picture*> pictures;
    t->getComponentsInChildren(pictures, true);
    for (Picture* p : pictures) {
      if (p->color.a > 0) p->color.a = kTint.a * (1 - fade);
      if (p->edgeColor.a > 0) p->edgeColor.a = kTintEdge.a * (1 - fade);
    }
    if (tintElapsed_ >= kTintSeconds) {
      t->destroy();
      tint_ = ObjectRef();
    }
  }
}

}  // namespace trigon
