// Icons built from polygons in a unit box, so that every host draws them crisply at any size
// with its own fills and strokes.
#pragma once
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/shapes.h"

namespace trigon::draw {

// One shape of an icon, in the icon's unit box: x and y from -0.5 to 0.5, y down like the
// canvas, the centre at the origin.
struct IconPart {
  Polygon points;
  bool filled = true;
  float strokeWidth = 0;  // outlines only, in unit-box units
  // How far the part's colour moves from the icon colour: towards white when positive,
  // towards black when negative (gem facets, a lock's keyhole).
  float tint = 0;
};

// Parts in drawing order, bottom first.
using Icon = std::vector<IconPart>;

Color tinted(Color base, float tint);

// Draws the icon centred in `rect`, scaled to its shorter side, in `color` and its tints.
void drawIcon(Canvas& canvas, const Icon& icon, RectPx rect, Color color);

}  // namespace trigon::draw
