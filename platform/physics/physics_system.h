// Connects contact shapes on scene objects to the collision world: keeps their transforms in
// step, runs the fixed physics steps, forwards reports to components, and answers queries.
#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/collide/world.h"
#include "platform/math/vec.h"

namespace trigon {

class Collider;
class SceneObject;

class PhysicsSystem : public collide::ContactListener {
 public:
  void step();

  // Whether the first object is drawn above the second; the engine gives the renderer's rule.
  using DrawnAbove = std::function<bool(const SceneObject&, const SceneObject&)>;
  void setStacking(DrawnAbove drawnAbove) { drawnAbove_ = std::move(drawnAbove); }

  // The shape containing `point` whose object is drawn on top (without a stacking rule, the
  // first one found).
  Collider* pointQuery(Vec2 point);
  // Every enabled shape that overlaps the circle.
  std::vector<Collider*> circleQuery(Vec2 center, float radius);

  // Collider side.
  collide::ShapeId add(Collider& c);
  void setEnabled(Collider& c, bool on);
  void remove(Collider& c);

  void touching(uint64_t a, uint64_t b) override;
  void stopped(uint64_t a, uint64_t b) override;

 private:
  // Hands the world the transform of every enabled shape whose object moved since it was last
  // handed one.
  void syncTransforms();
  Collider* collider(uint64_t serial) const;
  struct Shape {
    Collider* collider;
    // The scene's transform clock when the world was last given this shape's transform.
    uint64_t syncedAt;
  };
  void handOver(Shape& shape);
  collide::World world_;
  std::unordered_map<uint64_t, Shape> colliders_;
  std::vector<uint64_t> hits_;
  DrawnAbove drawnAbove_;
};

}  // namespace trigon
