// Splits a simple polygon into triangles, for hosts that can only draw triangles.
#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/math/vec.h"

namespace trigon::draw {

using Triangle = std::array<int, 3>;  // indices into the polygon's points

// Ear clipping: works for convex and concave simple polygons in either winding, skips
// repeated and collinear points, and returns n - 2 triangles or fewer (none for a polygon
// without area). Every triangle turns the positive way of signedArea2, whatever the input's
// winding, so back-face culling renderers show them all. A self-intersecting input still
// yields triangles, just not an exact cover.
std::vector<Triangle> triangulate(std::span<const Vec2> polygon);

// Twice the signed area: positive when the points turn counter-clockwise in y-up axes
// (clockwise on a y-down screen).
float signedArea2(std::span<const Vec2> polygon);

}  // namespace trigon::draw
