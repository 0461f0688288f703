// The game's icon: its mark on a rounded tile.
#include "artwork/app_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "artwork/game_mark.h"
#include "platform/draw/shapes.h"

namespace trigon {
namespace {

constexpr Color kTileTop = Color::rgb(0x4b3fb8);
constexpr Color kTileBottom = Color::rgb(0x1e1a5c);

Color scaled(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
Color towardsWhite(Color c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace

void drawAppIcon(draw::Canvas& canvas, int size, bool maskable) {
  const float s = float(size);
  float side = s * 0.7f;
  if (maskable) {
    canvas.clear(kTileTop);
    side = s * 0.56f;
  } else {
    canvas.clear(Color{0, 0, 0, 0});
    // The tile: a darker rim below a lighter face, so it sits on the desktop like a game piece.
    const float inset = s * 0.04f, radius = s * 0.2f;
    canvas.fillPolygon(draw::roundedRect(inset, inset, s - 2 * inset, s - 2 * inset, radius),
                       kTileBottom);
    canvas.fillPolygon(
        draw::roundedRect(inset, inset, s - 2 * inset, s - 2 * inset - s * 0.05f, radius),
        kTileTop);
  }

  // The mark, centred on the face; canvas pixels run y down, the mark's corners y up.
  const Vec2 centre{s / 2, s / 2 - s * 0.02f};
  for (const mark::MarkCell& cell : mark::markCells(side)) {
    std::vector<Vec2> px;
    Vec2 mid{};
    for (Vec2 p : cell.corners) {
      px.push_back({centre.x + p.x, centre.y - p.y});
      mid = mid + px.back();
    }
    mid = mid * (1.0f / 3.0f);
    const Color c = Color::rgb(cell.colour);
    canvas.fillPolygon(px, c);
    std::vector<Vec2> inner;
    for (Vec2 p : px) inner.push_back(mid + (p - mid) * 0.55f);
    canvas.fillPolygon(inner, towardsWhite(c, 0.25f));
    canvas.strokePolygon(px, scaled(c, 0.55f), std::max(1.0f, s / 64.0f), true);
  }
}

}  // namespace trigon
