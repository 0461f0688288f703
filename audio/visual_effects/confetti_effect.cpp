// Confetti: launch, fall, flutter and fade of the pieces, and the firework bursts.
#include "audio/visual_effects/confetti_effect.h"

#include <array>
#include <cmath>

#include "audio/visual_effects/effect_palette.h"
#include "platform/input/camera.h"

namespace trigon {
namespace {

// Rolls every random choice once when the effect starts and then draws each frame as a pure
// function of elapsed time. The restart step fills the piece and burst lists with launch values,
// and drawing only reads them, so a skipped or repeated frame changes nothing. Bursts are drawn
// first and the paper pieces over them, all sharing one fade at the end. Heights grow upwards, so
// falling speeds are negative.
constexpr float kFadeTime = 0.7f;
constexpr float kBurstLife = 1.05f;

// Travelled distance from launch under drag `k` that pulls the speed from v0 to terminal vt.
float dragged(float v0, float vt, float k, float t) {
  // Integral of a speed that decays from v0 to vt. It is 0 at t = 0, and k must not be zero
  // because it divides. With v0 = 0, vt = -400, k = 2 and t = 1 it gives -400 + 400 * 0.865 / 2,
  // about -227.
  return vt * t + (v0 - vt) * (1.0f - std::exp(-k * t)) / k;
}

}  // namespace

ConfettiEffect::ConfettiEffect() {
  layer = Layer::Overlay;
  order = 100;
  duration = 3.6f;
  seed = 0xC0FE77Eu;
}

void ConfettiEffect::restart(fx::EffectRandom& random) {
  // A replay would otherwise add its pieces to those of the previous run.
  pieces_.clear();
  bursts_.clear();
  // The order of the random draws is part of the look: one more draw here shifts every later value
  // for the same seed.
  auto piece = [&](bool fromTop) {
    Piece p{};
    p.fromTop = fromTop;
    p.swayAmp = random.range(15, 55);
    p.swayHz = random.range(0.6f, 1.4f);
    p.swayPhase = random.range(0, 2 * fx::kPi);
    p.spin = random.range(60, 300) * random.sign();
    p.angle = random.range(0, 360);
    p.flipHz = random.range(1.2f, 3.2f);
    p.flipPhase = random.range(0, 2 * fx::kPi);
    const int kind = random.below(10);
    // Of ten equally likely values, 0 to 5 give a ribbon, 6 to 8 a triangle and 9 a square.
    p.shape = kind < 6 ? 0 : (kind < 9 ? 1 : 2);
    p.size = p.shape == 0 ? Vec2{random.range(30, 44), random.range(14, 20)}
                          : Vec2{random.range(24, 34), random.range(24, 34)};
    p.color = fx::festiveColour(random);
    return p;
  };
  for (int i = 0; i < rainPieces; ++i) {
    Piece p = piece(true);
    p.u = random.unit();
    // Staggered heights above the top edge let the rain arrive over time instead of as one row.
    p.start = {0, random.range(40, 1300)};
    p.velocity = {random.range(-40, 40), random.range(-150, 0)};
    p.drag = random.range(1.8f, 3.0f);
    p.terminal = random.range(330, 560);
    pieces_.push_back(p);
  }
  for (int side = 0; side < 2; ++side) {
    // Mirrors the right corner's launch, so both corners throw inwards and start at or just
    // outside their edge.
    const float dir = side == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < burstPieces; ++i) {
      Piece p = piece(false);
      p.u = float(side);
      p.start = {-dir * random.range(0, 30), random.range(-30, 30)};
      const float a = random.range(48, 84) * fx::kDegrees;
      const float speed = random.range(2600, 4600);
      p.velocity = {dir * speed * std::cos(a), speed * std::sin(a)};
      // Sideways travel levels off at launch speed / drag: 4600 at 48 degrees with drag 2.4 gets
      // about 1280 units across.
      p.drag = random.range(2.4f, 3.4f);
      p.terminal = random.range(180, 320);
      pieces_.push_back(p);
    }
  }
  for (int i = 0; i < fireworks; ++i) {
    Burst b{};
    b.at = 0.1f + 0.45f * float(i) + random.range(0, 0.1f);
    // Three columns centred at 1/6, 1/2 and 5/6 of the width; a fourth burst would reuse the first
    // column.
    b.u = (float(i % 3) + 0.5f) / 3.0f + random.range(-0.08f, 0.08f);
    b.v = random.range(0.62f, 0.82f);
    b.sparks = 44 + random.below(12);
    b.speed = random.range(800, 1000);
    // Storing a seed instead of the sparks lets drawing rebuild the same sparks each frame.
    b.seed = random.next();
    b.color = fx::festiveColour(random);
    b.accent = random.unit() < 0.5f ? Color::rgb(fx::kGold) : Color::rgb(fx::kSparkWhite);
    b.turn = random.range(0, 360);
    bursts_.push_back(b);
  }
}

void ConfettiEffect::draw(DrawContext& ctx) {
  if (!playing()) return;
  const float t = elapsed();
  const RectF area = ctx.camera.visibleCanvas();
  // Stays at 1 until 0.7 s before the end, then falls evenly: at t = 3.25 of 3.6 it is 0.5.
  const float fade = std::clamp((duration - t) / kFadeTime, 0.0f, 1.0f);

  // Spark heads are small octagons: one unit shape, placed into one buffer.
  static const std::vector<Vec2> kUnitHead = Picture::circle(1.0f, {}, 8);
  std::vector<Vec2> head(kUnitHead.size());
  for (const Burst& b : bursts_) {
    const float tb = t - b.at;
    // Also keeps the remaining life within 0..1, which the fractional power below needs.
    if (tb < 0 || tb > kBurstLife) continue;
    const Vec2 c{area.x + b.u * area.w, area.y + b.v * area.h};
    if (tb < 0.25f) {
      // Over the first quarter second the flash grows from radius 60 to 320 while the white core
      // shrinks from 38 to 8.
      const float k = tb / 0.25f;
      auto flash = Picture::circle(60 + 260 * k, c, 36);
      for (Vec2& p : flash) p = ctx.px(p);
      ctx.canvas.fillPolygon(flash, Color::rgb(0xFFF6D8, 0.6f * (1 - k) * (1 - k)));
      auto core = Picture::circle(30 * (1 - k) + 8, c, 20);
      for (Vec2& p : core) p = ctx.px(p);
      ctx.canvas.fillPolygon(core, Color::rgb(0xFFFFFF, 0.9f * (1 - k)));
    }
    const float life = 1.0f - tb / kBurstLife;
    const float alpha = std::pow(life, 1.2f) * fade;
    // Each spark keeps its own speed and twinkle, so the burst reads as a sphere, not a dial.
    fx::EffectRandom sparkRandom(b.seed);
    // Each spark must take the same number of draws in the same order every frame, or the sparks
    // after it would jump.
    for (int k = 0; k < b.sparks; ++k) {
      const float a =
          (b.turn + 360.0f * float(k) / float(b.sparks) + sparkRandom.range(-3, 3)) * fx::kDegrees;
      const float speed = b.speed * sparkRandom.range(0.45f, 1.0f);
      const bool accent = sparkRandom.unit() < 0.35f;
      const float twinkle = 0.75f + 0.25f * std::sin(tb * 40 + float(k));
      // Drag brings the reach towards speed / 3.4, about 294 units at speed 1000, while the
      // squared term makes the spark sag.
      auto at = [&](float s) {
        const float r = speed * (1.0f - std::exp(-3.4f * s)) / 3.4f;
        return Vec2{c.x + r * std::cos(a), c.y + r * std::sin(a) - 100 * s * s};
      };
      // Four past positions, oldest first, ending at the spark's present place. The time they span
      // shrinks from 0.16 s to nothing as the burst dies, and the clamp stops the tail from
      // reaching back before the explosion.
      std::array<Vec2, 4> trail;
      for (int i = 0; i < 4; ++i)
        trail[size_t(i)] = ctx.px(at(std::max(0.0f, tb - 0.16f * life * float(3 - i) / 3.0f)));
      const Color col = accent ? b.accent : b.color;
      ctx.canvas.strokePolygon(trail, col.withAlpha(alpha * 0.3f), 14 * ctx.pixelScale, false);
      ctx.canvas.strokePolygon(trail, col.withAlpha(alpha * 0.9f), 5 * ctx.pixelScale, false);
      const float radius = 6.0f * (0.5f + 0.5f * life) * twinkle;
      const Vec2 centre = at(tb);
      for (size_t j = 0; j < head.size(); ++j)
        head[j] = ctx.px({centre.x + radius * kUnitHead[j].x, centre.y + radius * kUnitHead[j].y});
      ctx.canvas.fillPolygon(head, mix(col, Color::rgb(0xFFFFFF), 0.65f).withAlpha(alpha));
    }
  }

  std::vector<Vec2> poly;
  for (const Piece& p : pieces_) {
    // The sway eases in over 0.8 s because its random phase would otherwise shift the piece
    // sideways at launch.
    const float sway =
        p.swayAmp * std::sin(2 * fx::kPi * p.swayHz * t + p.swayPhase) * std::min(1.0f, t / 0.8f);
    const Vec2 anchor{area.x + p.u * area.w, p.fromTop ? area.y + area.h : area.y};
    const Vec2 pos{anchor.x + p.start.x + dragged(p.velocity.x, 0, p.drag, t) + sway,
                   anchor.y + p.start.y + dragged(p.velocity.y, -p.terminal, p.drag, t)};
    // Skipped for this frame only, since rain waiting above the top edge comes into view later.
    // The margins exceed half a piece's diagonal, so nothing vanishes while still partly visible.
    if (pos.y < area.y - 60 || pos.y > area.y + area.h + 80 || pos.x < area.x - 80 ||
        pos.x > area.x + area.w + 80)
      continue;
    // Turning about its long axis makes a piece narrow to an edge and show its darker back.
    const float flip = std::cos(2 * fx::kPi * p.flipHz * t + p.flipPhase);
    // The lower limit keeps an edge-on piece a thin sliver instead of an outline with no area.
    const float wide = std::max(0.12f, std::fabs(flip));
    const Color col = (flip < 0 ? fx::shade(p.color, 0.72f) : p.color).withAlpha(fade);
    const float a = (p.angle + p.spin * t) * fx::kDegrees;
    const float cs = std::cos(a), sn = std::sin(a);
    const float hw = p.size.x / 2, hh = p.size.y / 2;
    poly.clear();
    // The flip squeezes the outline in the piece's own axes before the rotation below; squeezing
    // afterwards would tie the flip to the screen's axes. Ribbons and triangles narrow in height,
    // squares in width.
    if (p.shape == 1) {
      poly = {{-hw, -hh * wide}, {hw, -hh * wide}, {0, hh * wide}};
    } else if (p.shape == 0) {
      poly = {{-hw, -hh * wide}, {hw, -hh * wide}, {hw, hh * wide}, {-hw, hh * wide}};
    } else {
      poly = {{-hw * wide, -hh}, {hw * wide, -hh}, {hw * wide, hh}, {-hw * wide, hh}};
    }
    for (Vec2& q : poly) q = ctx.px({pos.x + q.x * cs - q.y * sn, pos.y + q.x * sn + q.y * cs});
    ctx.canvas.fillPolygon(poly, col);
  }
}

}  // namespace trigon
