// Re-cutting a fill into triangles with small bounding boxes, for SDL's software renderer.
#pragma once
#include <span>
#include <vector>

#include "platform/draw/triangulate.h"
#include "platform/math/vec.h"

namespace trigon::draw {

// SDL's software renderer fills a triangle by visiting every pixel of its bounding box, and
// blends a scratch surface of that size: the long slivers that ear clipping leaves across a
// wide button cost many times the button's area. This cuts the outline that `triangles` cover
// (the corners they use, in order) into a strip along its longer side instead, whose
// triangles each span a little of it.
//
// The strip is returned only where SDL draws a uniform fill of it to the same pixels, with
// its corners cut to whole pixels as SDL cuts them (at the renderer's scale): every triangle
// of both cuts turns the same way there (or is flat), and neither cut has two triangles in a
// row that SDL would take for an upright rectangle (it fills those by other rules).
// Otherwise, and for outlines of fewer than five corners, `triangles` come back as given.
std::vector<Triangle> stripAcross(std::span<const Vec2> corners, Vec2 scale,
                                  std::vector<Triangle> triangles);

}  // namespace trigon::draw
