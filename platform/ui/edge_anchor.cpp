// Edge anchoring against the visible canvas.
#include "platform/ui/edge_anchor.h"

#include <algorithm>

#include "platform/facilities/engine_facilities.h"
#include "platform/input/camera.h"
#include "platform/scene/scene_object.h"

namespace trigon {

void EdgeAnchor::update() {
  const float extra = std::max(0.0f, (use<Camera>().visibleCanvas().h - Camera::kCanvasHeight) / 2);
  const float shift = edge == Edge::Top ? extra : -extra;
  if (shift == applied_) return;
  // Only the anchor's own shift is replaced, so other movement of the object is kept.
  Vec3 p = object().localPosition();
  p.y += shift - applied_;
  object().setLocalPosition(p);
  applied_ = shift;
}

}  // namespace trigon
