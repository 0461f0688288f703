// Contact shape components and their registration with the physics system.
#include "platform/physics/collider.h"

#include "platform/physics/physics_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace trigon {

Collider::~Collider() = default;

// Registers once. PhysicsSystem::add leaves the new shape switched off, so it takes part in
// contacts only after onEnable.
void Collider::awake() {
  if (registered_) return;
  shape_ = scene().physics().add(*this);
  registered_ = true;
}

// Before awake there is no shape to switch, so the call is ignored.
void Collider::onEnable() {
  if (registered_) scene().physics().setEnabled(*this, true);
}

void Collider::onDisable() {
  if (registered_) scene().physics().setEnabled(*this, false);
}

// Clearing the flag makes later enable, disable or destroy calls do nothing.
void Collider::onDestroy() {
  if (registered_) scene().physics().remove(*this);
  registered_ = false;
}

collide::Geometry PolygonCollider::localGeometry() const {
  return collide::makePolygon(points);
}

collide::Geometry CircleCollider::localGeometry() const {
  return collide::Circle{offset, radius};
}

}  // namespace trigon
