// A set of contact shapes that reports which pairs overlap at each step and answers point and
// circle queries. It knows nothing of scene objects: users are opaque numbers.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/collide/contact_listener.h"
#include "platform/collide/grid.h"
#include "platform/collide/narrow_phase.h"
#include "platform/collide/shape_id.h"
#include "platform/collide/shapes.h"
#include "platform/math/vec.h"

namespace trigon::collide {

// Reports go out in slot order of the pair (lower slot first); within one step every stopped
// report comes before the touching ones, so a listener that tracks "the shape I am over" sees
// the old one leave before the new one arrives.
//
// Listener calls may create, move, switch or destroy shapes: a report that such a change has
// made stale (a side switched off or destroyed) is not delivered. Only step() itself must not be
// called from a report.
class World {
 public:
  // Shapes of the same group never pair (for example two shapes on one object). A new shape is
  // enabled, placed at the identity transform, and pairs from the next step.
  ShapeId create(const Geometry& local, uint64_t user, uint64_t group);
  // Ends the shape's contacts with a stopped report each, before the shape is gone: during those
  // reports alive(id) is still true and enabled(id) false. A dead id is ignored.
  void destroy(ShapeId id, ContactListener& l);
  // Switching off ends the shape's contacts the same way; switching on pairs again at the next
  // step. A disabled shape keeps following setTransform but is found by no query.
  void setEnabled(ShapeId id, bool on, ContactListener& l);
  bool enabled(ShapeId id) const;
  bool alive(ShapeId id) const;
  // Local to world: translation, rotation and non-uniform scale. Setting the same transform
  // again costs almost nothing, so callers may sync every shape at every step.
  void setTransform(ShapeId id, const Affine2& toWorld);

  // touching() for every enabled pair that overlaps now, stopped() once for every pair that
  // overlapped at the previous step and no longer does.
  void step(ContactListener& l);

  // Both fill `users` (replacing its contents) in slot order. The point must lie strictly inside
  // (deeper than kTouchTolerance); the circle must overlap strictly.
  void queryPoint(Vec2 p, std::vector<uint64_t>& users) const;
  void queryCircle(const Circle& c, std::vector<uint64_t>& users) const;

  // The shape in world space, for tests and debug outlines; an empty polygon for a dead id.
  Geometry worldGeometry(ShapeId id) const;
  uint64_t user(ShapeId id) const;

 private:
  struct Slot {
    Geometry local;
    Affine2 transform;
    bool isCircle = false;
    Convex polygon;  // world space
    Circle circle;   // world space
    uint64_t user = 0;
    uint32_t generation = 0;
    // Changes whenever the slot's contacts are cut outside a step, so pending reports can tell.
    uint32_t epoch = 0;
    bool alive = false, enabled = false, dying = false, dirty = false;
    std::vector<uint32_t> partners;
  };
  // What the broad phase reads for every candidate, kept apart from the bulky geometry.
  struct Near {
    Aabb box;
    uint64_t group = 0;
    uint32_t partner = 0, kept = 0;  // stamps of the refresh in progress
  };
  struct Pair {
    uint32_t a, b;  // a < b
    auto operator<=>(const Pair&) const = default;
  };
  struct Pending {
    uint64_t userA, userB;
    uint32_t a, b, epochA, epochB;
  };

  Slot* find(ShapeId id);
  const Slot* find(ShapeId id) const;
  void updateWorld(uint32_t index);
  void markDirty(uint32_t index);
  bool overlap(const Slot& a, const Slot& b) const;
  void addContact(uint32_t a, uint32_t b);
  void removeContact(uint32_t a, uint32_t b);
  void endContacts(uint32_t index, ContactListener& l);
  void refresh(uint32_t index);
  template <class Test>
  void query(const Aabb& box, Test&& test, std::vector<uint64_t>& users) const;

  std::vector<Slot> slots_;
  std::vector<Near> near_;  // by slot
  std::vector<uint32_t> free_;
  std::vector<uint32_t> dirty_;
  std::vector<Pair> contacts_;  // sorted
  std::vector<Pending> ended_;
  std::vector<Pending> pending_;
  Grid grid_;
  uint32_t refreshStamp_ = 0;
  bool stepping_ = false;
};

}  // namespace trigon::collide
