// Receives the contact reports of a collision world.
#pragma once
#include <cstdint>

namespace trigon::collide {

// One report per pair: `userA` is always the shape in the lower slot, so a pair keeps its sides
// for as long as it lasts. Whoever forwards a report tells both sides.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  // The pair overlaps at this step (sent at every step while it lasts, not only the first).
  virtual void touching(uint64_t userA, uint64_t userB) = 0;
  // The pair overlapped at the previous step and no longer does, or one side was switched off or
  // destroyed. Sent exactly once per contact.
  virtual void stopped(uint64_t userA, uint64_t userB) = 0;
};

}  // namespace trigon::collide
