// Polygon builders for rounded, friendly shapes: every host draws them as plain polygons.
#pragma once
#include <span>
#include <vector>

#include "platform/math/vec.h"

namespace trigon::draw {

using Polygon = std::vector<Vec2>;

// Angles are in degrees and follow the canvas axes (y down): 0 points right, 90 points down,
// so growing angles turn clockwise on screen.
Vec2 onCircle(Vec2 centre, float radius, float degrees);

Polygon circle(Vec2 centre, float radius, int segments = 48);
// A rectangle with corners rounded by `radius` (clamped to half the shorter side).
Polygon roundedRect(float x, float y, float w, float h, float radius, int segmentsPerCorner = 8);
// The band between two radii from `fromDeg` to `toDeg`; with `roundEnds` both ends get
// half-circle caps.
Polygon arcBand(Vec2 centre, float innerRadius, float outerRadius, float fromDeg, float toDeg,
                bool roundEnds = false, int segments = 40);
// The outline of a polyline drawn `width` wide with mitred joins and square ends, as one
// polygon (for ticks and chevrons that must stay a single shape).
Polygon thickPolyline(std::span<const Vec2> points, float width);
// Replaces every corner with a circular arc of `radius` (smaller where edges are too short).
Polygon roundCorners(std::span<const Vec2> polygon, float radius, int segmentsPerQuarter = 6);
// A star with `points` tips, the first pointing straight up.
Polygon star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);

Polygon translated(Polygon polygon, Vec2 by);
Polygon rotated(Polygon polygon, Vec2 about, float degrees);

}  // namespace trigon::draw
