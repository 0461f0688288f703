// Physics steps, report forwarding and queries over the scene's contact shapes.
#include "platform/physics/physics_system.h"

#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace trigon {
namespace {
// Tell every component of `self`'s object about `other`.
template <class Fn>
void forward(Collider& self, Collider& other, const char* what, Fn fn) {
  SceneObject& obj = self.object();
  // The components the object has now: a report may add some (they hear from the next report
  // on), and removals wait for the end of the frame, so these keep their places meanwhile.
  const size_t n = obj.components().size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = obj.components()[i].get();
    if (c->destroying() && !obj.destroying()) continue;
    obj.scene().guard(&obj, what, [&] { fn(*c, other); });
  }
}
}  // namespace

Collider* PhysicsSystem::collider(uint64_t serial) const {
  auto it = colliders_.find(serial);
  return it == colliders_.end() ? nullptr : it->second.collider;
}

void PhysicsSystem::handOver(Shape& shape) {
  const SceneObject& o = shape.collider->object();
  world_.setTransform(shape.collider->shapeId(), o.worldMatrix());
  shape.syncedAt = o.scene().transformClock();
}

collide::ShapeId PhysicsSystem::add(Collider& c) {
  Shape& shape = colliders_[c.serial()] = {&c, 0};
  collide::ShapeId id = world_.create(c.localGeometry(), c.serial(), c.object().serial());
  world_.setEnabled(id, false, *this);
  world_.setTransform(id, c.object().worldMatrix());
  shape.syncedAt = c.object().scene().transformClock();
  return id;
}

void PhysicsSystem::setEnabled(Collider& c, bool on) {
  if (on) {
    auto it = colliders_.find(c.serial());
    if (it != colliders_.end()) handOver(it->second);
  }
  world_.setEnabled(c.shapeId(), on, *this);
}

void PhysicsSystem::remove(Collider& c) {
  world_.destroy(c.shapeId(), *this);
  colliders_.erase(c.serial());
}

void PhysicsSystem::syncTransforms() {
  // A shape whose object did not move since has the transform the world was given then: most
  // of a board's shapes stand still while one tile is dragged.
  for (auto& [serial, shape] : colliders_)
    if (shape.collider->object().movedSince(shape.syncedAt) &&
        world_.enabled(shape.collider->shapeId()))
      handOver(shape);
}

void PhysicsSystem::step() {
  syncTransforms();
  world_.step(*this);
}

void PhysicsSystem::touching(uint64_t a, uint64_t b) {
  Collider* ca = collider(a);
  Collider* cb = collider(b);
  if (!ca || !cb) return;
  forward(*ca, *cb, "contact", [](Component& c, Collider& o) { c.onContactStay(o); });
  // The first side's report may have switched a shape off or removed it: the other side has
  // then already heard that the contact ended, and must not hear it go on.
  ca = collider(a);
  cb = collider(b);
  if (!ca || !cb || !world_.enabled(ca->shapeId()) || !world_.enabled(cb->shapeId())) return;
  forward(*cb, *ca, "contact", [](Component& c, Collider& o) { c.onContactStay(o); });
}

void PhysicsSystem::stopped(uint64_t a, uint64_t b) {
  Collider* ca = collider(a);
  Collider* cb = collider(b);
  if (!ca || !cb) return;
  forward(*ca, *cb, "contact end", [](Component& c, Collider& o) { c.onContactExit(o); });
  forward(*cb, *ca, "contact end", [](Component& c, Collider& o) { c.onContactExit(o); });
}

Collider* PhysicsSystem::pointQuery(Vec2 point) {
  syncTransforms();
  hits_.clear();
  world_.queryPoint(point, hits_);
  Collider* best = nullptr;
  for (uint64_t s : hits_) {
    Collider* c = collider(s);
    if (!c) continue;
    if (!best || (drawnAbove_ && drawnAbove_(c->object(), best->object()))) best = c;
  }
  return best;
}

std::vector<Collider*> PhysicsSystem::circleQuery(Vec2 center, float radius) {
  syncTransforms();
  hits_.clear();
  world_.queryCircle(collide::Circle{center, radius}, hits_);
  std::vector<Collider*> out;
  for (uint64_t s : hits_)
    if (Collider* c = collider(s)) out.push_back(c);
  return out;
}

}  // namespace trigon
