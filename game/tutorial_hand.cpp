// The ghost hand of the first two levels: when it comes, how it loops, how it is drawn.
#include "game/tutorial_hand.h"

#include <algorithm>
#include <cmath>

#include "game/level_in_play.h"
#include "game/screen_framing.h"
#include "level/tile_placement.h"
#include "platform/draw/shapes.h"
#include "platform/input/camera.h"
#include "platform/input/pointer.h"
#include "platform/scene/catching.h"
#include "platform/scene/scene_object.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

float smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

int levelBit(int level) {
  return level == 1 ? 1 : level == 2 ? 2 : 0;
}

}  // namespace

TutorialHand::TutorialHand() {
  layer = Layer::Overlay;
  order = 50;  // over the tray and the bars, under the celebration
}

bool TutorialHand::wanted() {
  const LevelInPlay* l = inPlay.get();
  if (!l || l->playingExtra() || l->finished()) return false;
  const int bit = levelBit(l->levelNumber());
  if (bit == 0 || (use<PreferenceStore>().getInt(kKey) & bit)) return false;
  const SceneObject* tray = l->trayObject();
  return l->placedObject() && tray && tray->shown();
}

SceneObject* TutorialHand::trayTile() const {
  const LevelInPlay* l = inPlay.get();
  if (!l) return nullptr;
  SceneObject* tile = nullptr;
  failureOf([&] {
    const TilesPerLevel& record = l->record();
    if (!record.Tiles.empty()) tile = l->trayTileOfColour(record.Tiles[0].color);
  });
  return tile;
}

void TutorialHand::finish() {
  showing_ = false;
  if (const int bit = levelBit(level_)) {
    PreferenceStore& prefs = use<PreferenceStore>();
    prefs.setInt(kKey, prefs.getInt(kKey) | bit);
  }
}

void TutorialHand::update() {
  FrameClock e = use<FrameClock>();
  const LevelInPlay* l = inPlay.get();
  const int level = l ? l->levelNumber() : 0;
  const bool placed = l && !l->placedTileList().empty();
  // A player whose tile lies on the board knows how: this level's showing is over (the board
  // may be full already, so this comes before anything else).
  if (level_ != 0 && level == level_ && placed) finish();
  if (level != level_ || !wanted()) {
    // A new level, the menu, a full board: the idle time counts afresh.
    const bool was = showing_;
    showing_ = false;
    level_ = wanted() ? level : 0;
    idleFrom_ = e.time();
    if (was) e.requestFrame();  // take the hand off the screen
    if (level_ == 0) return;
  }
  const Pointer& p = use<Pointer>();
  if (p.wentDown() || p.held()) {
    // The player is at it: their first touch while the hand shows ends this level's showing.
    if (showing_) {
      finish();
      e.requestFrame();
    }
    idleFrom_ = e.time();
    return;
  }
  if (!showing_ && e.time() - idleFrom_ >= kIdleSeconds - 1e-6) {
    showing_ = true;
    shownFrom_ = e.time();
  }
  if (showing_)
    e.requestFrame();
  else
    e.wakeAt(idleFrom_ + kIdleSeconds);
}

void TutorialHand::draw(DrawContext& ctx) {
  const LevelInPlay* l = inPlay.get();
  if (!showing_ || !l) return;
  SceneObject* tile = trayTile();
  if (!tile) return;
  const Camera& camera = ctx.camera;
  const float px = float(camera.screenWidth()) / 1080.0f;  // pixels per reference unit

  // One round: the finger lands on the tile, carries it to its place, holds, lifts and fades.
  const float t = float(std::fmod(use<FrameClock>().time() - shownFrom_, kLoopSeconds));
  const float move = smooth((t - 0.45f) / 1.2f);
  const float fade = t < 0.3f ? t / 0.3f : t > 2.1f ? std::max(0.0f, 1 - (t - 2.1f) / 0.4f) : 1.0f;
  const float press = t < 0.45f  ? smooth((t - 0.15f) / 0.3f)
                      : t > 1.9f ? 1 - smooth((t - 1.9f) / 0.25f)
                                 : 1.0f;

  Vec2 to = tile->position().xy();
  if (failureOf([&] { to = l->hintCentre(); })) return;
  const Vec2 from = tile->position().xy();
  const Vec2 at = from + (to - from) * move;
  const float trayScale = tile->lossyScale().x;
  const SceneObject* board = l->boardObject();
  const float boardScale = board ? board->lossyScale().x : 1.0f;
  const float scale = trayScale + (boardScale - trayScale) * move;

  if (l->levelNumber() == 1) {
    // The one line of what to do, on a dark pill between the board and the tiles: above the
    // tray in portrait; under the tiles in the landscape column, clear of the top bar. It is
    // sized as the bars are (the column's width is 1080 reference units).
    const GameFraming* f = framing ? framing->framing() : nullptr;
    const float unit = f ? f->bars.width() / 1080.0f : px;
    draw::TextStyle style;
    style.sizePx = 52 * unit;
    style.color = {1, 1, 1, 1};
    style.bold = true;
    const Vec2 size = ctx.canvas.measureText(kLine, style);
    const float padX = 36 * unit, padY = 18 * unit;
    float y = f ? f->trayLane.top - 70 * unit : camera.worldToScreen(from).y - 200 * px - 70 * px;
    float x = float(camera.screenWidth()) / 2;
    if (f && f->landscape) {
      y = f->trayLane.bottom - size.y / 2 - padY - 10 * unit;
      x = f->bars.centre().x;
    }
    const Vec2 anchor{x, y};
    lineBox_ = {x - size.x / 2 - padX, y - size.y / 2 - padY, x + size.x / 2 + padX,
                y + size.y / 2 + padY};
    ctx.canvas.fillPolygon(draw::roundedRect(lineBox_.left, lineBox_.top, lineBox_.width(),
                                             lineBox_.height(), 30 * unit),
                           {0.1f, 0.1f, 0.18f, 0.85f});
    ctx.canvas.drawText(kLine, anchor, style);
  }

  // The tile's picture, as the player would carry it, half seen.
  const Affine2 fromTile = tile->worldMatrix().inverse();
  const Affine2 ghost = Affine2::trs(at, tile->rotation(), {scale, scale});
  std::vector<Picture*> pictures;
  tile->getComponentsInChildren(pictures);
  std::vector<Vec2> points;
  for (Picture* pic : pictures) {
    if (pic->points.size() < 3 || pic->color.a <= 0) continue;
    const Affine2 m = ghost * fromTile * pic->object().worldMatrix();
    points.clear();
    for (Vec2 q : pic->points) points.push_back(camera.worldToScreen(m.apply(q)));
    Color c = pic->color;
    c.a *= 0.55f * fade * press;
    ctx.canvas.fillPolygon(points, c);
  }

  // The hand: a pointing finger whose tip rests on the tile, the palm below and to the right.
  const Vec2 tip = camera.worldToScreen(at) + Vec2{8, 10} * px * (1 - press);
  const float u = 32 * px;  // the finger's width
  const Color skin{1, 1, 1, 0.82f * fade};
  const Color rim{0.12f, 0.12f, 0.2f, 0.7f * fade};
  auto shape = [&](const draw::Polygon& poly) {
    ctx.canvas.fillPolygon(poly, skin);
    ctx.canvas.strokePolygon(poly, rim, 3 * px, true);
  };
  const float tilt = -20;  // degrees: the hand leans in from the lower right
  auto turned = [&](draw::Polygon poly) { return draw::rotated(std::move(poly), tip, tilt); };
  shape(
      turned(draw::roundedRect(tip.x + 1.4f * u, tip.y + 3.3f * u, 0.9f * u, 1.6f * u, 0.45f * u)));
  shape(
      turned(draw::roundedRect(tip.x + 0.7f * u, tip.y + 3.0f * u, 0.9f * u, 1.9f * u, 0.45f * u)));
  shape(
      turned(draw::roundedRect(tip.x - 0.5f * u, tip.y + 3.2f * u, 3.0f * u, 3.2f * u, 0.9f * u)));
  shape(
      turned(draw::roundedRect(tip.x - 1.5f * u, tip.y + 3.6f * u, 1.6f * u, 0.9f * u, 0.45f * u)));
  shape(turned(draw::roundedRect(tip.x - 0.5f * u, tip.y, u, 4.4f * u, 0.5f * u)));
}

}  // namespace trigon
