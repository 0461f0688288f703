// Which tile a press takes: the one under the finger, or else the one whose nearest cell is
// closest to it within a finger's reach, so that small tiles are easy to take.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

class Engine;
class SceneObject;

// About 20 points on a 390-point-wide phone: with it even a one-cell tile is a target of at
// least 44 points. In world units, so it scales with the layout.
inline constexpr float kGrabRadius = 0.45f;

// The tile cell that a press at `point` (world) takes: the topmost shape under the point when
// it is a cell of a tile that can be taken; otherwise the takeable cell whose outline comes
// closest to the point, if within `radius`; otherwise none.
SceneObject* tileCellToTake(Engine& engine, Vec2 point, float radius = kGrabRadius);

// Distance from `p` to the convex polygon `poly` (0 inside it).
float distanceToPolygon(Vec2 p, const Vec2* poly, int count);

}  // namespace trigon
