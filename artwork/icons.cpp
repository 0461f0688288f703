// The button icons as polygons in a unit box.
#include "artwork/icons.h"

#include <algorithm>
#include <array>

namespace trigon::draw {
namespace {

// Turns an icon id into polygon parts laid out around the origin in a box about one unit wide. The
// y axis points down (the roof of the house is at -0.40), so angles grow clockwise on screen: 0 is
// right, 90 the bottom, 270 the top. makeIcon() picks a builder, the builder lists its parts back
// to front, and drawIcon() passes that list on with a rectangle and a colour. A part holds a tint
// instead of a colour of its own. Nothing is kept between calls, so each call builds its shapes
// anew.
IconPart fill(Polygon p, float tint = 0) {
  return IconPart{std::move(p), true, 0, tint};
}
IconPart outline(Polygon p, float width, float tint = 0) {
  return IconPart{std::move(p), false, width, tint};
}

// The speaker shared by both sound icons, with softened corners.
Polygon speaker(float dx) {
  const Polygon body = {{-0.40f, -0.12f}, {-0.22f, -0.12f}, {-0.02f, -0.31f},
                        {-0.02f, 0.31f},  {-0.22f, 0.12f},  {-0.40f, 0.12f}};
  // Both sound icons pass the same dx, so the speaker stays put when one icon replaces the other.
  return translated(roundCorners(body, 0.04f), {dx, 0});
}

// A plus sign turned a quarter to an X, as one polygon so a translucent colour stays even.
Polygon cross(Vec2 centre, float halfLength, float thickness) {
  const float h = halfLength, t = thickness / 2;
  const Polygon plus = {{-t, -h}, {t, -h}, {t, -t}, {h, -t}, {h, t},   {t, t},
                        {t, h},   {-t, h}, {-t, t}, {-h, t}, {-h, -t}, {-t, -t}};
  // The rotation is about the origin, so it has to come before the move to `centre`. The rounding
  // of 0.42 of the thickness stays below half, so the two corners at an arm's end do not run into
  // each other.
  return translated(rotated(roundCorners(plus, thickness * 0.42f, 4), {}, 45), centre);
}

// A band with an arrowhead at its `toDeg` end, pointing onward along the circle.
Icon circularArrow(Vec2 centre, float radius, float thickness, float fromDeg, float toDeg) {
  const float inner = radius - thickness / 2, outer = radius + thickness / 2;
  const float sweep = toDeg > fromDeg ? 1.0f : -1.0f;
  // The barbs stand out past both edges of the band: with radius 0.28 and thickness 0.1 the band
  // covers 0.23 to 0.33 and the barbs reach 0.125 and 0.435.
  const float head = thickness * 1.05f;
  // The base lies 2 degrees back inside the band so that no gap opens between them, and the point
  // lies 34 degrees beyond `toDeg`; callers must leave room for it.
  Polygon tip = {onCircle(centre, outer + head, toDeg - sweep * 2),
                 onCircle(centre, radius, toDeg + sweep * 34),
                 onCircle(centre, inner - head, toDeg - sweep * 2)};
  // A backward sweep mirrors the triangle and so flips its winding; reversing the points gives
  // both directions the same winding.
  if (sweep < 0) std::reverse(tip.begin(), tip.end());
  Icon icon;
  icon.push_back(fill(arcBand(centre, inner, outer, fromDeg, toDeg, false)));
  icon.push_back(fill(roundCorners(tip, 0.025f, 3)));
  // The tail end is rounded; the head end stays square where the arrowhead covers it.
  icon.push_back(fill(circle(onCircle(centre, radius, fromDeg), thickness / 2, 24)));
  return icon;
}

Icon append(Icon a, const Icon& b) {
  // The parts of `b` land after those of `a` and are therefore drawn over them.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Icon soundOn() {
  return {fill(speaker(-0.02f)), fill(arcBand({-0.02f, 0}, 0.11f, 0.18f, -48, 48, true)),
          fill(arcBand({-0.02f, 0}, 0.26f, 0.33f, -52, 52, true))};
}

Icon soundOff() {
  return {fill(speaker(-0.02f)), fill(cross({0.25f, 0}, 0.17f, 0.085f))};
}

Icon hint() {
  const Vec2 centre{0, -0.11f};
  Polygon bulb;
  // The arc runs clockwise from lower left over the top to lower right (410 is 50 degrees),
  // leaving 80 degrees open for the neck. It ends on the right, so the right neck point must come
  // first or the outline would cross itself.
  for (int i = 0; i <= 40; ++i) bulb.push_back(onCircle(centre, 0.27f, 130.0f + 280.0f * i / 40));
  bulb.push_back({0.11f, 0.20f});
  bulb.push_back({-0.11f, 0.20f});
  return {fill(roundCorners(bulb, 0.03f, 3)),
          fill(arcBand(centre, 0.15f, 0.20f, 195, 250, true), 0.6f),
          fill(roundedRect(-0.13f, 0.24f, 0.26f, 0.07f, 0.035f)),
          fill(roundedRect(-0.09f, 0.34f, 0.18f, 0.07f, 0.035f))};
}

Icon restart() {
  // The arrow's point ends at 235 + 34 = 269 degrees, almost the top, well short of the tail at
  // 320.
  return circularArrow({0, 0.02f}, 0.28f, 0.1f, -40, 235);
}

Icon reload() {
  // The second arrow is the first turned by 180 degrees. Each point ends 21 degrees before the
  // other's tail (174 against 195), which keeps the two apart.
  return append(circularArrow({0, 0}, 0.28f, 0.1f, 15, 140),
                circularArrow({0, 0}, 0.28f, 0.1f, 195, 320));
}

Icon home() {
  // One outline, clockwise from the ridge. The chimney's feet lie on the roof line: at x 0.17 that
  // is -0.40 + 0.17 * 0.38 / 0.42, about -0.246. The door is a notch in the outline, so whatever
  // is behind the icon shows through it.
  const Polygon house = {{0, -0.40f},      {0.17f, -0.245f}, {0.17f, -0.36f}, {0.27f, -0.36f},
                         {0.27f, -0.154f}, {0.42f, -0.02f},  {0.31f, -0.02f}, {0.31f, 0.38f},
                         {0.09f, 0.38f},   {0.09f, 0.15f},   {-0.09f, 0.15f}, {-0.09f, 0.38f},
                         {-0.31f, 0.38f},  {-0.31f, -0.02f}, {-0.42f, -0.02f}};
  return {fill(roundCorners(house, 0.03f))};
}

Icon back() {
  // The lower half mirrors the upper one about y = 0; change points in pairs to keep the arrow
  // level.
  const Polygon arrow = {{-0.38f, 0},      {-0.07f, -0.31f}, {0.02f, -0.22f},
                         {-0.14f, -0.06f}, {0.37f, -0.06f},  {0.37f, 0.06f},
                         {-0.14f, 0.06f},  {0.02f, 0.22f},   {-0.07f, 0.31f}};
  return {fill(roundCorners(arrow, 0.045f))};
}

Icon background() {
  const Polygon hills = {
      {-0.29f, 0.22f}, {-0.10f, -0.05f}, {0.02f, 0.10f}, {0.13f, -0.01f}, {0.29f, 0.22f}};
  // The frame is stroked, not filled, so the hills and the sun stay visible inside it in the same
  // colour.
  return {outline(roundedRect(-0.37f, -0.30f, 0.74f, 0.60f, 0.08f), 0.08f),
          fill(roundCorners(hills, 0.03f)), fill(circle({0.15f, -0.14f}, 0.065f, 28))};
}

Icon lock() {
  const Vec2 c{0, -0.10f};
  Polygon shackle;
  // The shackle is one closed band: along the outer arc from left to right, down the right leg,
  // back along the inner arc, then down the left leg. The second loop must run backwards for this
  // to close without crossing.
  for (int i = 0; i <= 24; ++i) shackle.push_back(onCircle(c, 0.21f, 180.0f + 180.0f * i / 24));
  // The legs end at 0.02, below the body's top edge at -0.03, so the body covers their ends.
  shackle.push_back({0.21f, 0.02f});
  shackle.push_back({0.13f, 0.02f});
  for (int i = 0; i <= 24; ++i) shackle.push_back(onCircle(c, 0.13f, 360.0f - 180.0f * i / 24));
  shackle.push_back({-0.13f, 0.02f});
  shackle.push_back({-0.21f, 0.02f});
  Polygon keyhole;
  for (int i = 0; i <= 24; ++i)
    keyhole.push_back(onCircle({0, 0.15f}, 0.055f, 120.0f + 300.0f * i / 24));
  keyhole.push_back({0.03f, 0.28f});
  keyhole.push_back({-0.03f, 0.28f});
  return {fill(shackle), fill(roundedRect(-0.30f, -0.03f, 0.60f, 0.44f, 0.08f)),
          fill(roundCorners(keyhole, 0.01f, 2), -0.5f)};
}

Icon diamond() {
  const Vec2 t1{-0.22f, -0.30f}, t2{0.22f, -0.30f};
  // Neighbouring facets share these corners, so moving one moves every facet that meets there and,
  // for the outer ones, the silhouette too.
  const Vec2 g0{-0.43f, -0.10f}, g1{-0.14f, -0.10f}, g2{0.14f, -0.10f}, g3{0.43f, -0.10f};
  const Vec2 bottom{0, 0.40f};
  // The silhouette goes first so the seams between facets show the gem's own colour.
  return {fill({t1, t2, g3, bottom, g0}), fill({g0, t1, g1}, 0.30f),
          fill({t1, t2, g2, g1}, 0.55f),  fill({t2, g3, g2}, 0.12f),
          fill({g0, g1, bottom}, 0.0f),   fill({g1, g2, bottom}, -0.18f),
          fill({g2, g3, bottom}, -0.38f)};
}

Icon starIcon() {
  return {fill(roundCorners(star({0, 0.03f}, 0.46f, 0.2f), 0.035f, 4))};
}

Icon play() {
  // The corners average to x = -0.013, so the triangle's weight sits near the middle although its
  // box reaches further right than left.
  const Polygon tri = {{-0.22f, -0.36f}, {0.40f, 0}, {-0.22f, 0.36f}};
  return {fill(roundCorners(tri, 0.06f, 8))};
}

Icon close() {
  return {fill(cross({0, 0}, 0.40f, 0.13f))};
}

Icon check() {
  const std::array<Vec2, 3> tick = {{{-0.33f, 0.01f}, {-0.11f, 0.23f}, {0.34f, -0.24f}}};
  // The stroke is turned into a polygon first, so the rounding also softens its two ends.
  return {fill(roundCorners(thickPolyline(tick, 0.13f), 0.05f, 4))};
}

// An arrow over the top that turns back to the left.
Icon undo() {
  return circularArrow({0.02f, 0.08f}, 0.26f, 0.1f, 10, -190);
}

// A cog of eight teeth around a hole.
Icon settings() {
  Polygon cog;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    // Teeth are 45 degrees apart. Each spans 32 degrees at its root and 20 at its tip, leaving a
    // 13 degree valley (16 to 29 after the first). The angles only grow, so the outline never
    // crosses itself.
    const float a = 360.0f * float(i) / kTeeth;
    cog.push_back(onCircle({}, 0.29f, a - 16));
    cog.push_back(onCircle({}, 0.40f, a - 10));
    cog.push_back(onCircle({}, 0.40f, a + 10));
    cog.push_back(onCircle({}, 0.29f, a + 16));
  }
  // The hole is a tinted disc laid over the cog, not an opening in it.
  return {fill(roundCorners(cog, 0.02f, 2)), fill(circle({}, 0.13f, 32), -0.55f)};
}

// An arrow rising out of an open box.
Icon share() {
  const std::array<Vec2, 6> box = {{{-0.12f, -0.06f},
                                    {-0.30f, -0.06f},
                                    {-0.30f, 0.36f},
                                    {0.30f, 0.36f},
                                    {0.30f, -0.06f},
                                    {0.12f, -0.06f}}};
  // The shaft passes through the gap in the box's top edge (-0.12 to 0.12) and ends at -0.26,
  // inside the head, whose base is at -0.18, so no seam shows.
  const std::array<Vec2, 2> shaft = {{{0, 0.16f}, {0, -0.26f}}};
  const Polygon head = {{-0.18f, -0.18f}, {0, -0.41f}, {0.18f, -0.18f}};
  return {fill(roundCorners(thickPolyline(box, 0.08f), 0.02f, 2)),
          fill(thickPolyline(shaft, 0.09f)), fill(roundCorners(head, 0.03f, 3))};
}

}  // namespace

Icon makeIcon(IconId id) {
  // There is no default label, so a compiler can warn when a new IconId has no case here.
  switch (id) {
    case IconId::SoundOn:
      return soundOn();
    case IconId::SoundOff:
      return soundOff();
    case IconId::Hint:
      return hint();
    case IconId::Restart:
      return restart();
    case IconId::Reload:
      return reload();
    case IconId::Home:
      return home();
    case IconId::Back:
      return back();
    case IconId::Background:
      return background();
    case IconId::Lock:
      return lock();
    case IconId::Diamond:
      return diamond();
    case IconId::Star:
      return starIcon();
    case IconId::Play:
      return play();
    case IconId::Close:
      return close();
    case IconId::Check:
      return check();
    case IconId::Undo:
      return undo();
    case IconId::Settings:
      return settings();
    case IconId::Share:
      return share();
  }
  // Reached only by a value outside the enumerators; the result is an icon without parts.
  return {};
}

std::string_view iconName(IconId id) {
  // The names are string literals, so the returned view stays valid for the whole run.
  switch (id) {
    case IconId::SoundOn:
      return "sound on";
    case IconId::SoundOff:
      return "sound off";
    case IconId::Hint:
      return "hint";
    case IconId::Restart:
      return "restart";
    case IconId::Reload:
      return "reload";
    case IconId::Home:
      return "home";
    case IconId::Back:
      return "back";
    case IconId::Background:
      return "background";
    case IconId::Lock:
      return "lock";
    case IconId::Diamond:
      return "diamond";
    case IconId::Star:
      return "star";
    case IconId::Play:
      return "play";
    case IconId::Close:
      return "close";
    case IconId::Check:
      return "check";
    case IconId::Undo:
      return "undo";
    case IconId::Settings:
      return "settings";
    case IconId::Share:
      return "share";
  }
  return "";
}

void drawIcon(Canvas& canvas, IconId id, RectPx rect, Color color) {
  // The second argument is an Icon, so this calls the other overload, not itself. The shapes are
  // rebuilt on each call.
  drawIcon(canvas, makeIcon(id), rect, color);
}

}  // namespace trigon::draw
