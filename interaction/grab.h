// Which tile a press takes: the one under the finger, or else a tray tile whose nearest cell is
// closest to it within a finger's reach, so that the tray's small tiles are easy to take. On the
// board only the tile under the finger is taken: a press on an empty cell takes nothing.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

class PhysicsSystem;
class SceneObject;

// In the tray's own units (three quarters of a cell's side), so that it scales with the tray:
// with it even a one-cell tray tile is a target of about 44 points.
inline constexpr float kGrabRadius = 0.45f;

// The tile cell that a press at `point` (world) takes: the topmost shape under the point when
// it is a cell of a tile that can be taken; otherwise the cell of a tile of `tray` whose outline
// comes closest to the point, if within `radius` tray units; otherwise none.
SceneObject* tileCellToTake(PhysicsSystem& physics, Vec2 point, const SceneObject* tray,
                            float radius = kGrabRadius);

// Distance from `p` to the convex polygon `poly` (0 inside it).
float distanceToPolygon(Vec2 p, const Vec2* poly, int count);

}  // namespace trigon
