// Taking a tile near the press.
#include "interaction/grab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interaction/tile_instance.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {

// A cell of a tile that a press can take: hint copies carry no TileInstance, and a finished
// board's cells lose their outline shapes.
bool takeable(const Collider& shape) {
  if (!shape.as<PolygonCollider>()) return false;
  const TileInstance* tile = shape.object().getComponentInParent<TileInstance>();
  // The cell has to be a direct child of the tile, because Pick() carries the parent of whatever
  // cell it gets and reads that parent's TileInstance without a check.
  return tile && tile->enabled() && !tile->destroying() &&
         shape.object().parent() == &tile->object();
}

}  // namespace

float distanceToPolygon(Vec2 p, const Vec2* poly, int count) {
  bool inside = true;
  float best = INFINITY;
  float orientation = 0;  // which way round the corners go
  for (int i = 0; i < count; ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % count];
    const Vec2 ab = b - a, ap = p - a;
    const float cross = ab.x * ap.y - ab.y * ap.x;
    // A point on the line through an edge gives zero and counts for neither side; the first
    // nonzero sign sets the winding, so corners may run either way round.
    if (cross != 0) {
      if (orientation == 0) orientation = cross > 0 ? 1 : -1;
      if (cross * orientation < 0) inside = false;
    }
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping keeps the closest point on the edge itself: for an edge from (0,0) to (2,0) and p
    // at (3,1), 1.5 becomes 1, so the distance is measured to (2,0). A zero-length edge counts as
    // its first corner.
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
    const Vec2 closest = a + ab * t;
    best = std::min(best, std::hypot(p.x - closest.x, p.y - closest.y));
  }
  return inside ? 0 : best;
}

SceneObject* tileCellToTake(PhysicsSystem& physics, Vec2 point, const SceneObject* tray,
                            float radius) {
  if (Collider* hit = physics.pointQuery(point); hit && takeable(*hit)) return &hit->object();
  if (!tray) return nullptr;
  SceneObject* nearest = nullptr;
  // The query works in world units: a tray at scale 0.5 turns a radius of 0.45 into 0.225.
  const float reach = radius * std::fabs(tray->lossyScale().x);
  float best = reach;
  for (Collider* shape : physics.circleQuery(point, reach)) {
    if (!takeable(*shape)) continue;
    const SceneObject* tile = shape->object().parent();
    if (!tile || tile->parent() != tray) continue;
    // The cast holds because takeable() has already turned away shapes that are not polygons.
    const auto& poly = static_cast<const PolygonCollider&>(*shape);
    const Affine2 m = shape->object().worldMatrix();
    std::vector<Vec2> corners;
    corners.reserve(poly.points.size());
    for (Vec2 c : poly.points) corners.push_back(m.apply(c));
    const float d = distanceToPolygon(point, corners.data(), int(corners.size()));
    // Strictly less, so an outline exactly at the reach is not taken and a tie keeps the earlier
    // cell.
    if (d < best) {
      best = d;
      nearest = &shape->object();
    }
  }
  return nearest;
}

}  // namespace trigon
