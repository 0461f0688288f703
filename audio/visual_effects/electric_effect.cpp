// The electric flash: bolt paths by midpoint displacement, glow strokes and flash pulses.
#include "audio/visual_effects/electric_effect.h"

#include <array>
#include <cmath>

#include "audio/visual_effects/effect_palette.h"
#include "platform/input/camera.h"

namespace trigon {
namespace {

struct Pulse {
  float at, strength;
};
constexpr std::array<Pulse, 4> kPulses = {
    {{0.0f, 0.95f}, {0.17f, 0.7f}, {0.36f, 0.5f}, {0.58f, 0.32f}}};
constexpr float kPulseDecay = 0.07f;

// A jagged path from a to b: every level splits each segment and pushes its middle sideways.
std::vector<Vec2> boltPath(Vec2 a, Vec2 b, int levels, float roughness, fx::EffectRandom& random) {
  std::vector<Vec2> path{a, b};
  float offset = std::sqrt(lengthSquared(b - a)) * roughness;
  for (int level = 0; level < levels; ++level) {
    std::vector<Vec2> next;
    next.reserve(path.size() * 2);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const Vec2 p = path[i], q = path[i + 1];
      const Vec2 d = q - p;
      const float len = std::sqrt(lengthSquared(d));
      const Vec2 normal = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
      next.push_back(p);
      next.push_back((p + q) * 0.5f + normal * random.range(-offset, offset));
    }
    next.push_back(path.back());
    path = std::move(next);
    offset *= 0.5f;
  }
  return path;
}

Vec2 onOutline(Vec2 centre, Vec2 size, float u) {
  // u in [0, 4): one unit per side, anticlockwise from the lower left corner.
  const Vec2 lo = centre - size * 0.5f;
  const float f = u - std::floor(u);
  switch (int(u) % 4) {
    case 0:
      return {lo.x + f * size.x, lo.y};
    case 1:
      return {lo.x + size.x, lo.y + f * size.y};
    case 2:
      return {lo.x + size.x - f * size.x, lo.y + size.y};
    default:
      return {lo.x, lo.y + size.y - f * size.y};
  }
}

}  // namespace

ElectricEffect::ElectricEffect() {
  layer = Layer::World;
  // Above the board and the placed tiles, below the interface.
  order = 500;
  duration = 1.0f;
  seed = 0xE1EC7u;
}

void ElectricEffect::restart(fx::EffectRandom& random) {
  playSeed_ = random.next();
}

float ElectricEffect::flashLevel(float t) const {
  float level = 0.28f * std::max(0.0f, 1.0f - t / duration);
  for (const Pulse& p : kPulses)
    if (t >= p.at) level += p.strength * std::exp(-(t - p.at) / kPulseDecay);
  return std::min(level, 1.0f);
}

void ElectricEffect::drawBolt(DrawContext& ctx, const std::vector<Vec2>& path, float width,
                              float alpha) {
  std::vector<Vec2> px;
  px.reserve(path.size());
  for (Vec2 p : path) px.push_back(ctx.px(p));
  const float s = ctx.pixelScale;
  ctx.canvas.strokePolygon(px, Color::rgb(0x2F7BFF, 0.16f * alpha), width * 7.0f * s, false);
  ctx.canvas.strokePolygon(px, Color::rgb(0x6FC3FF, 0.45f * alpha), width * 3.0f * s, false);
  ctx.canvas.strokePolygon(px, Color::rgb(0xD8F2FF, 0.95f * alpha), width * 1.2f * s, false);
  ctx.canvas.strokePolygon(px, Color::rgb(0xFFFFFF, alpha), width * 0.5f * s, false);
}

void ElectricEffect::draw(DrawContext& ctx) {
  if (!playing()) return;
  const float t = elapsed();
  const float flash = flashLevel(t);
  auto fill = [&](std::vector<Vec2> poly, Color c) {
    for (Vec2& p : poly) p = ctx.px(p);
    ctx.canvas.fillPolygon(poly, c);
  };

  // The whole screen lights up briefly with each strike.
  const RectF view = ctx.camera.visibleWorld();
  float strike = 0;
  for (const Pulse& p : kPulses)
    if (t >= p.at) strike += p.strength * std::exp(-(t - p.at) / (kPulseDecay * 0.7f));
  fill(Picture::rect(view.w, view.h, {view.x + view.w / 2, view.y + view.h / 2}),
       Color::rgb(0xCFEBFF, 0.3f * std::min(strike, 1.0f)));

  // A soft bloom over the board, white at the strikes, cooling to blue: stacked ellipses
  // thin towards the edge like a radial glow.
  constexpr int kBloomRings = 18;
  static const std::vector<Vec2> kUnitRing = Picture::circle(1.0f, {}, 40);
  std::vector<Vec2> ring(kUnitRing.size());
  for (int i = 0; i < kBloomRings; ++i) {
    const float k = float(i) / float(kBloomRings - 1);  // 0 outermost .. 1 innermost
    const float scale = 0.95f - 0.75f * k;
    for (size_t j = 0; j < ring.size(); ++j) {
      const Vec2 u = kUnitRing[j];
      ring[j] = ctx.px(boardCenter +
                       Vec2{u.x * boardSize.x * 0.62f * scale, u.y * boardSize.y * 0.7f * scale});
    }
    const Color c = mix(Color::rgb(0x3F8CFF), Color::rgb(0xF2FBFF), std::min(1.0f, k + flash));
    ctx.canvas.fillPolygon(ring, c.withAlpha(0.065f * flash));
  }

  // Bolts: full for most of the flash, then thinning out.
  const float boltLevel = t < 0.55f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.55f) / 0.35f);
  if (boltLevel <= 0) return;
  const auto slot = uint64_t(t / crackle);
  fx::EffectRandom random(fx::mixSeed(playSeed_, slot));
  const int bolts = int(std::lround((3.0f + float(random.below(3))) * boltLevel + 0.4f));
  const Vec2 lo = boardCenter - boardSize * 0.5f;
  for (int i = 0; i < bolts; ++i) {
    Vec2 from, to;
    if (random.unit() < 0.55f) {
      // From above the board down into it.
      from = {lo.x + random.range(0.05f, 0.95f) * boardSize.x,
              lo.y + boardSize.y + random.range(0.4f, 1.4f)};
      to = {lo.x + random.range(0.1f, 0.9f) * boardSize.x,
            lo.y + random.range(0.1f, 0.7f) * boardSize.y};
    } else {
      // Arcing across the board between two points on it.
      const float u = random.range(0, 4);
      from = onOutline(boardCenter, boardSize * 0.8f, u);
      to = onOutline(boardCenter, boardSize * 0.8f, u + random.range(1.4f, 2.6f));
    }
    const auto path = boltPath(from, to, 6, 0.18f, random);
    const float alpha = boltLevel * random.range(0.75f, 1.0f);
    drawBolt(ctx, path, 0.045f, alpha);
    // A forked branch leaves the main path part of the way down.
    if (random.unit() < 0.75f) {
      const size_t at = path.size() / 4 + size_t(random.below(int(path.size() / 2)));
      const Vec2 base = path[at];
      const Vec2 rest = to - base;
      const float turn = random.range(25, 55) * random.sign() * fx::kDegrees;
      const float keep = random.range(0.35f, 0.6f);
      const Vec2 dir{(rest.x * std::cos(turn) - rest.y * std::sin(turn)) * keep,
                     (rest.x * std::sin(turn) + rest.y * std::cos(turn)) * keep};
      drawBolt(ctx, boltPath(base, base + dir, 4, 0.2f, random), 0.028f, alpha * 0.85f);
    }
    // Where a bolt lands it leaves a hot spot.
    fill(Picture::circle(0.16f, to, 16), Color::rgb(0x9FDcFF, 0.35f * alpha));
    fill(Picture::circle(0.07f, to, 12), Color::rgb(0xFFFFFF, 0.9f * alpha));
  }
}

}  // namespace trigon
