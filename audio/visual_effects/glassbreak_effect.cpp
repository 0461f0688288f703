// Breaking glass: a radial crack pattern clipped to the board, and the shards' flight.
#include "audio/visual_effects/glassbreak_effect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/visual_effects/effect_palette.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {

// Turns the board into shards at the start and then moves them by closed formulas of elapsed time.
// The restart step picks an impact point and breaks the pictures of the listed objects, or a plain
// pane of glass if none qualifies. Both ways hand world-space polygons to the same routine, which
// derives each shard's flight from its distance to the impact. Drawing changes no shard or glint,
// so the motion does not depend on the frame rate.
constexpr int kWedges = 15;
// Distances from the impact in world units. The first ring is the impact point itself, and cells
// reaching past the board are clipped.
constexpr std::array<float, 5> kRings = {0.0f, 0.5f, 1.2f, 2.2f, 4.4f};
constexpr float kCrackSpeed = 30.0f;  // world units / s: how fast the crack runs outwards

// Keeps the part of a convex polygon inside the rectangle (one pass per side).
std::vector<Vec2> clipToRect(std::vector<Vec2> poly, Vec2 lo, Vec2 hi) {
  // Walks the edges, keeping each inside corner and adding a cut point where an edge crosses the
  // side. A polygon wholly outside comes back empty, and later passes leave it empty.
  auto pass = [&](auto inside, auto cut) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      const bool ina = inside(a), inb = inside(b);
      if (ina) out.push_back(a);
      if (ina != inb) out.push_back(cut(a, b));
    }
    poly = std::move(out);
  };
  // Called only for an edge with exactly one end inside, so the two x values differ and the
  // division is defined; the same holds for y below.
  auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return a + (b - a) * ((x - a.x) / (b.x - a.x)); };
  };
  auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return a + (b - a) * ((y - a.y) / (b.y - a.y)); };
  };
  pass([&](Vec2 p) { return p.x >= lo.x; }, atX(lo.x));
  pass([&](Vec2 p) { return p.x <= hi.x; }, atX(hi.x));
  pass([&](Vec2 p) { return p.y >= lo.y; }, atY(lo.y));
  pass([&](Vec2 p) { return p.y <= hi.y; }, atY(hi.y));
  return poly;
}

// Signed: positive for anticlockwise outlines, negative for clockwise ones.
float area(const std::vector<Vec2>& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) a += cross(poly[i], poly[(i + 1) % poly.size()]);
  return a / 2;
}

}  // namespace

GlassbreakEffect::GlassbreakEffect() {
  layer = Layer::World;
  // Above the board and the placed tiles (which go at the same moment), below the interface.
  order = 510;
  duration = 1.2f;
  seed = 0x61A55u;
}

void GlassbreakEffect::restart(fx::EffectRandom& random) {
  shards_.clear();
  glints_.clear();
  // Must be set before any shard is made, because direction, speed and release time are measured
  // from it.
  impact_ = boardCenter + Vec2{random.range(-0.5f, 0.5f), random.range(-0.35f, 0.35f)};
  if (!breakPictures(random)) breakPane(random);

  for (int i = 0; i < 46; ++i) {
    Glint g;
    g.from = impact_ + Vec2{random.range(-0.3f, 0.3f), random.range(-0.3f, 0.3f)};
    const float a = random.range(0, 2 * fx::kPi);
    const float speed = random.range(2.5f, 7.0f);
    g.velocity = {std::cos(a) * speed, std::sin(a) * speed + 1.5f};
    g.size = random.range(0.04f, 0.09f);
    g.spin = random.range(200, 900) * random.sign();
    // At most 0.9 s, within the 1.2 s duration, so glints fade out by their own clock.
    g.life = random.range(0.5f, 0.9f);
    g.color = random.unit() < 0.6f ? Color::rgb(0xFFFFFF) : Color::rgb(0xA8DEFF);
    glints_.push_back(g);
  }
}

void GlassbreakEffect::addShard(std::vector<Vec2> poly, Color fill, Color edge,
                                fx::EffectRandom& random) {
  Shard s;
  // The mean of the corners becomes the pivot, and the outline is stored relative to it so that
  // drawing can rotate and then move it. The polygon must not be empty, since its size divides.
  Vec2 c{};
  for (Vec2 p : poly) c = c + p;
  s.centre = c * (1.0f / float(poly.size()));
  for (Vec2 p : poly) s.outline.push_back(p - s.centre);
  const Vec2 away = s.centre - impact_;
  const float dist = std::sqrt(lengthSquared(away));
  // A shard centred exactly on the impact has no direction of its own and goes straight up.
  const Vec2 dir = dist > 0 ? away * (1.0f / dist) : Vec2{0, 1};
  // Shards near the impact fly fastest; all get an upward kick so they arc before falling.
  const float speed = random.range(1.6f, 3.2f) + 1.2f / (0.6f + dist);
  // The distance term in the speed adds 2.0 at the impact but only 0.5 at 1.8 units away.
  s.velocity = dir * speed + Vec2{random.range(-0.4f, 0.4f), random.range(1.2f, 3.4f)};
  s.spin = random.range(90, 480) * random.sign();
  // The shard stays in place until the crack reaches it: 3 units away means 0.1 s.
  s.release = dist / kCrackSpeed;
  s.fill = fill;
  s.edge = edge;
  shards_.push_back(std::move(s));
}

// Returns false when no picture could be broken, which makes the caller break a pane instead.
bool GlassbreakEffect::breakPictures(fx::EffectRandom& random) {
  std::vector<Picture*> pictures;
  for (const ObjectRef& ref : breakObjects)
    if (SceneObject* o = ref.get()) o->getComponentsInChildren(pictures);
  bool any = false;
  for (Picture* p : pictures) {
    // Leaves out other layers, shapes without an area and fully transparent pictures.
    if (p->layer != Layer::World || p->points.size() < 3 || p->color.a <= 0) continue;
    // Corners are taken to world space now, so the shards no longer follow the object they came
    // from.
    const Affine2 world = p->object().worldMatrix();
    std::vector<Vec2> poly;
    for (Vec2 q : p->points) poly.push_back(world.apply(q));
    // Each cell cracks into a fan of pieces around a point off its centre.
    Vec2 c{};
    for (Vec2 q : poly) c = c + q;
    c = c * (1.0f / float(poly.size()));
    // Moving the fan's centre up to 35% towards one random corner makes the pieces unequal, and in
    // a convex picture it stays inside.
    const Vec2 corner = poly[size_t(random.below(int(poly.size())))];
    c = c + (corner - c) * random.range(0.0f, 0.35f);
    const Color edge = mix(p->color, Color::rgb(0xFFFFFF), 0.6f);
    // One triangle per side, so a square gives four shards.
    for (size_t i = 0; i < poly.size(); ++i)
      addShard({c, poly[i], poly[(i + 1) % poly.size()]}, p->color, edge, random);
    any = true;
  }
  return any;
}

void GlassbreakEffect::breakPane(fx::EffectRandom& random) {
  const Vec2 lo = boardCenter - boardSize * 0.5f, hi = boardCenter + boardSize * 0.5f;
  // Crack corners: wedge edges at jittered angles, ring crossings at jittered radii.
  std::array<float, kWedges> angles{};
  // Wedges are 24 degrees wide and each edge moves by at most 8.4, so neighbours stay at least 7.2
  // degrees apart and never swap order.
  for (int i = 0; i < kWedges; ++i)
    angles[size_t(i)] = (float(i) + random.range(-0.35f, 0.35f)) * 2 * fx::kPi / kWedges;
  std::array<std::array<Vec2, kRings.size()>, kWedges> corner{};
  for (int i = 0; i < kWedges; ++i)
    for (size_t j = 0; j < kRings.size(); ++j) {
      // Jitter scales with the gap to the next ring, which keeps the rings apart: the one at 1.2
      // varies from 0.98 to 1.42, the one at 2.2 from about 1.72 to 2.68. The last ring has no
      // next one and uses a gap of 1.
      const float gap = j + 1 < kRings.size() ? kRings[j + 1] - kRings[j] : 1.0f;
      const float r = j == 0 ? 0 : kRings[j] + random.range(-0.22f, 0.22f) * gap;
      const float a = angles[size_t(i)];
      // Neighbouring cells share these corners, so the pane has no gaps or overlaps before it
      // breaks.
      corner[size_t(i)][j] = impact_ + Vec2{std::cos(a), std::sin(a)} * r;
    }
  for (int i = 0; i < kWedges; ++i) {
    // The last wedge wraps round to the first and closes the circle.
    const size_t k = size_t(i), n = size_t((i + 1) % kWedges);
    for (size_t j = 0; j + 1 < kRings.size(); ++j) {
      std::vector<Vec2> poly;
      // At the centre the two inner corners coincide, so the cell is a triangle.
      if (j == 0)
        poly = {impact_, corner[k][1], corner[n][1]};
      else
        poly = {corner[k][j], corner[k][j + 1], corner[n][j + 1], corner[n][j]};
      if (area(poly) < 0) std::reverse(poly.begin(), poly.end());
      poly = clipToRect(std::move(poly), lo, hi);
      // Drops cells that clipping removed or left as slivers under 0.01 square units.
      if (poly.size() < 3 || std::fabs(area(poly)) < 0.01f) continue;
      // Mostly clear glass; some shards carry the colours of the tiles the board held.
      if (random.unit() < 0.45f) {
        const Color c0 = fx::festiveColour(random);
        addShard(std::move(poly), c0.withAlpha(0.85f), mix(c0, Color::rgb(0xFFFFFF), 0.65f),
                 random);
      } else {
        addShard(std::move(poly), Color::rgb(0xE2F3FF, random.range(0.4f, 0.6f)),
                 Color::rgb(0xFFFFFF, 0.95f), random);
      }
    }
  }
}

void GlassbreakEffect::draw(DrawContext& ctx) {
  if (!playing()) return;
  const float t = elapsed();
  const float fade = std::clamp((duration - t) / 0.5f, 0.0f, 1.0f);
  std::vector<Vec2> px;
  // Overwrites the shared pixel buffer, so each outline must be drawn before the next one is
  // placed.
  auto place = [&](const std::vector<Vec2>& outline, Vec2 at, float degrees) {
    const float a = degrees * fx::kDegrees, cs = std::cos(a), sn = std::sin(a);
    px.clear();
    for (Vec2 q : outline)
      px.push_back(ctx.px({at.x + q.x * cs - q.y * sn, at.y + q.x * sn + q.y * cs}));
  };

  for (const Shard& s : shards_) {
    // Time since this shard's release; at zero it rests in its original place, so the cracked
    // board is seen whole at first.
    const float ts = std::max(0.0f, t - s.release);
    const Vec2 at{s.centre.x + s.velocity.x * ts,
                  s.centre.y + s.velocity.y * ts - 0.5f * gravity * ts * ts};
    place(s.outline, at, s.spin * ts);
    ctx.canvas.fillPolygon(px, s.fill.withAlpha(s.fill.a * fade));
    ctx.canvas.strokePolygon(px, s.edge.withAlpha(s.edge.a * fade), 0.03f * ctx.pixelScale, true);
    // A glint along each shard catches the light as it turns.
    if (px.size() >= 3) {
      const float shine = 0.5f + 0.5f * std::sin(s.spin * ts * fx::kDegrees * 2);
      // Joins points a quarter of the way along two neighbouring edges, so the streak runs
      // parallel to the line from the first corner to the third at three quarters of its length.
      const std::array<Vec2, 2> streak = {px[0] + (px[1] - px[0]) * 0.25f,
                                          px[2] + (px[1] - px[2]) * 0.25f};
      ctx.canvas.strokePolygon(streak, Color::rgb(0xFFFFFF, 0.7f * shine * fade),
                               0.025f * ctx.pixelScale, false);
    }
  }

  if (t < 0.3f) {
    // The shock ring grows from radius 0.25 to 2.85 in 0.3 s, and the squared fade dims it quickly
    // at first.
    const float k = t / 0.3f;
    auto ring = Picture::circle(0.25f + 2.6f * k, impact_, 40);
    for (Vec2& p : ring) p = ctx.px(p);
    ctx.canvas.fillPolygon(ring, Color::rgb(0xF4FBFF, 0.55f * (1 - k) * (1 - k)));
    ctx.canvas.strokePolygon(ring, Color::rgb(0xFFFFFF, 0.8f * (1 - k) * (1 - k)),
                             0.05f * ctx.pixelScale, true);
  }

  // Corners lie at distance 1 from the origin, so a glint's size is its radius and it spins about
  // its middle.
  static const std::vector<Vec2> kGlint = {{0, 1}, {-0.866f, -0.5f}, {0.866f, -0.5f}};
  for (const Glint& g : glints_) {
    if (t > g.life) continue;
    const Vec2 at{g.from.x + g.velocity.x * t,
                  g.from.y + g.velocity.y * t - 0.5f * gravity * t * t};
    std::vector<Vec2> tri;
    for (Vec2 q : kGlint) tri.push_back(q * g.size);
    place(tri, at, g.spin * t);
    ctx.canvas.fillPolygon(px, g.color.withAlpha(1.0f - t / g.life));
  }
}

}  // namespace trigon
