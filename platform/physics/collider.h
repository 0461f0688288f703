// Contact shapes on scene objects: a convex polygon or a circle that follows the object's world
// transform. Switching one off (or hiding or removing its object) ends its contacts with a
// stopped-touching report to both sides.
#pragma once
#include <vector>

#include "platform/collide/world.h"
#include "platform/scene/component.h"

namespace trigon {

class Collider : public ComponentKind<Collider> {
 public:
  Collider() = default;
  Collider(const Collider& o) : ComponentKind(o) {}
  ~Collider() override;

  // The shape in the object's local space.
  virtual collide::Geometry localGeometry() const = 0;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  collide::ShapeId shapeId() const { return shape_; }

 private:
  collide::ShapeId shape_{};
  bool registered_ = false;
};

class PolygonCollider : public ComponentOf<PolygonCollider, Collider> {
 public:
  TRIGON_COMPONENT(PolygonCollider)
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<Vec2> points) : points(std::move(points)) {}
  collide::Geometry localGeometry() const override;
  std::vector<Vec2> points;
};

class CircleCollider : public ComponentOf<CircleCollider, Collider> {
 public:
  TRIGON_COMPONENT(CircleCollider)
  CircleCollider() = default;
  CircleCollider(Vec2 offset, float radius) : offset(offset), radius(radius) {}
  collide::Geometry localGeometry() const override;
  Vec2 offset{};
  float radius = 0.1f;
};

}  // namespace trigon
