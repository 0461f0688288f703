// Contact bookkeeping: only moved or newly enabled shapes are tested again, every other pair
// keeps its last answer, and every standing contact is reported at every step.
#include "platform/collide/world.h"

#include <algorithm>
#include <cassert>

#include "platform/collide/overlap.h"
#include "platform/math/stable_sort_by_key.h"

namespace trigon::collide {
namespace {
// Tracks overlapping pairs from step to step. Moving or enabling a shape files it in the grid and
// puts it on the dirty list; step then refreshes the dirty shapes, which edits the sorted
// contacts_ and both partner lists together, and finally sends reports from copies. Switching off
// or destroying a shape cuts its contacts at once instead, and the slot's epoch tells a running
// step to drop the touching reports it had queued.
bool boxesMeet(const Aabb& a, const Aabb& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
bool sameTransform(const Affine2& p, const Affine2& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}
void eraseValue(std::vector<uint32_t>& v, uint32_t value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}
}  // namespace

World::Slot* World::find(ShapeId id) {
  if (id.index >= slots_.size()) return nullptr;
  Slot& s = slots_[id.index];
  // When slot 3 is reused its generation goes from 1 to 2, so an old id {3, 1} gives null.
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

const World::Slot* World::find(ShapeId id) const {
  return const_cast<World*>(this)->find(id);
}

ShapeId World::create(const Geometry& local, uint64_t user, uint64_t group) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.emplace_back();
    near_.emplace_back();
  }
  Slot& s = slots_[index];
  // Skips 0 on wrap-around, since generation 0 marks an id that names nothing.
  if (++s.generation == 0) s.generation = 1;
  ++s.epoch;
  s.local = local;
  s.transform = Affine2{};
  s.user = user;
  near_[index].group = group;
  s.alive = s.enabled = true;
  s.dying = false;
  s.partners.clear();
  updateWorld(index);
  grid_.place(index, near_[index].box);
  markDirty(index);
  return {index, s.generation};
}

void World::destroy(ShapeId id, ContactListener& l) {
  Slot* s = find(id);
  if (!s || s->dying) return;
  // Makes a nested destroy or setEnabled from a stopped report return early. The slot also joins
  // free_ only after the reports, so a shape created during one cannot take it over.
  s->dying = true;
  if (s->enabled) {
    s->enabled = false;
    grid_.remove(id.index);
    endContacts(id.index, l);
  }
  Slot& slot = slots_[id.index];  // a report may have created shapes and moved the storage
  slot.alive = false;
  slot.dying = false;
  ++slot.epoch;
  free_.push_back(id.index);
}

void World::setEnabled(ShapeId id, bool on, ContactListener& l) {
  Slot* s = find(id);
  if (!s || s->dying || s->enabled == on) return;
  s->enabled = on;
  if (on) {
    grid_.place(id.index, near_[id.index].box);
    markDirty(id.index);
  } else {
    grid_.remove(id.index);
    endContacts(id.index, l);
  }
}

bool World::enabled(ShapeId id) const {
  const Slot* s = find(id);
  return s && s->enabled;
}

bool World::alive(ShapeId id) const {
  return find(id) != nullptr;
}

void World::setTransform(ShapeId id, const Affine2& toWorld) {
  Slot* s = find(id);
  if (!s || sameTransform(s->transform, toWorld)) return;
  s->transform = toWorld;
  updateWorld(id.index);
  if (!s->enabled) return;
  grid_.place(id.index, near_[id.index].box);
  markDirty(id.index);
}

void World::updateWorld(uint32_t index) {
  Slot& s = slots_[index];
  // Normals are rebuilt from the transformed points, which holds under mirroring and non-uniform
  // scale, where turning the old normals would not.
  const Geometry g = transformed(s.local, s.transform);
  near_[index].box = bounds(g);
  s.isCircle = std::holds_alternative<Circle>(g);
  if (s.isCircle)
    s.circle = std::get<Circle>(g);
  else
    s.polygon = prepare(std::get<Polygon>(g));
}

void World::markDirty(uint32_t index) {
  // The flag keeps a slot on dirty_ at most once, however often it moves before a step.
  if (slots_[index].dirty) return;
  slots_[index].dirty = true;
  dirty_.push_back(index);
}

bool World::overlap(const Slot& a, const Slot& b) const {
  if (a.isCircle)
    return b.isCircle ? overlapping(a.circle, b.circle) : overlapping(b.polygon, a.circle);
  return b.isCircle ? overlapping(a.polygon, b.circle) : overlapping(a.polygon, b.polygon);
}

void World::addContact(uint32_t a, uint32_t b) {
  const Pair p{std::min(a, b), std::max(a, b)};
  contacts_.insert(std::lower_bound(contacts_.begin(), contacts_.end(), p), p);
  slots_[a].partners.push_back(b);
  slots_[b].partners.push_back(a);
}

void World::removeContact(uint32_t a, uint32_t b) {
  const Pair p{std::min(a, b), std::max(a, b)};
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), p);
  if (it != contacts_.end() && *it == p) contacts_.erase(it);
  eraseValue(slots_[a].partners, b);
  eraseValue(slots_[b].partners, a);
}

void World::endContacts(uint32_t index, ContactListener& l) {
  // Touching reports already queued by a running step carry the old epoch and are dropped.
  ++slots_[index].epoch;
  std::vector<uint32_t> partners;
  // Taken out first because removeContact erases from the slot's own list, which would upset the
  // loop below.
  partners.swap(slots_[index].partners);
  stableSortByKey(partners, [](uint32_t other) { return other; });
  std::vector<Pending> reports;
  reports.reserve(partners.size());
  for (uint32_t other : partners) {
    removeContact(index, other);
    const uint32_t a = std::min(index, other), b = std::max(index, other);
    reports.push_back({slots_[a].user, slots_[b].user, a, b, 0, 0});
  }
  // The storage is settled before anyone hears of it, so a report may change shapes freely.
  for (const Pending& r : reports) l.stopped(r.userA, r.userB);
}

// Tests one moved shape against everything near it; old partners it no longer overlaps (near
// or far) have ended.
void World::refresh(uint32_t index) {
  // A fresh stamp per refresh spares clearing the marks. partner means already in contact, kept
  // means still overlapping: with old partners 2 and 7 and overlaps now with 7 and 9, 7 is kept, 9
  // is added and 2 ends.
  const uint32_t stamp = ++refreshStamp_;
  Slot& s = slots_[index];
  for (uint32_t other : s.partners) near_[other].partner = stamp;
  const Aabb box = near_[index].box;
  const uint64_t group = near_[index].group;
  grid_.forEachNear(box, [&](uint32_t other) {
    Near& o = near_[other];
    // The group test also rules out the shape itself, which the grid reports along with its
    // neighbours. The cheap tests run before the exact one.
    if (o.group == group || !boxesMeet(o.box, box) || !overlap(s, slots_[other])) return;
    o.kept = stamp;
    if (o.partner == stamp) return;
    o.partner = stamp;
    addContact(index, other);
  });
  // Runs backwards because removeContact moves the last entry into the gap, and that entry has
  // already been looked at.
  for (size_t i = s.partners.size(); i-- > 0;) {
    const uint32_t other = s.partners[i];
    if (near_[other].kept == stamp) continue;
    removeContact(index, other);
    const uint32_t a = std::min(index, other), b = std::max(index, other);
    ended_.push_back({slots_[a].user, slots_[b].user, a, b, 0, 0});
  }
}

void World::step(ContactListener& l) {
  assert(!stepping_ && "World::step called from a contact report");
  stepping_ = true;
  ended_.clear();
  for (uint32_t index : dirty_) {
    Slot& s = slots_[index];
    s.dirty = false;
    // A shape switched off or destroyed since it was marked has had its contacts ended already.
    // When both sides of a pair moved, the second refresh finds the pair settled by the first.
    if (s.alive && s.enabled) refresh(index);
  }
  dirty_.clear();

  // Puts the lower slot in the high half of the key, so (2, 7) sorts before (3, 4).
  stableSortByKey(ended_, [](const Pending& p) { return uint64_t(p.a) << 32 | p.b; });
  pending_.clear();
  for (const Pair& p : contacts_)
    pending_.push_back(
        {slots_[p.a].user, slots_[p.b].user, p.a, p.b, slots_[p.a].epoch, slots_[p.b].epoch});

  // Reports go out from copies: a listener that switches a shape off has already been told
  // that its contacts stopped, and must not hear them touch again in this step.
  for (const Pending& r : ended_) l.stopped(r.userA, r.userB);
  // The stopped reports above need no epoch check: their pairs have left contacts_, so ending a
  // side's contacts cannot report them twice.
  for (const Pending& r : pending_)
    if (slots_[r.a].epoch == r.epochA && slots_[r.b].epoch == r.epochB)
      l.touching(r.userA, r.userB);
  stepping_ = false;
}

template <class Test>
void World::query(const Aabb& box, Test&& test, std::vector<uint64_t>& users) const {
  users.clear();
  grid_.forEachNear(box, [&](uint32_t i) {
    if (boxesMeet(near_[i].box, box) && test(slots_[i])) users.push_back(i);
  });
  // users holds slot numbers until the sort is done: slots 7 and 2 become 2 and 7, then give way
  // to their user numbers.
  stableSortByKey(users, [](uint64_t i) { return i; });
  for (uint64_t& u : users) u = slots_[size_t(u)].user;
}

void World::queryPoint(Vec2 p, std::vector<uint64_t>& users) const {
  const Circle point{p, 0};
  // The box is widened a little so that a point exactly on a box edge still finds the shape.
  const Aabb box{p - Vec2{kTouchTolerance, kTouchTolerance},
                 p + Vec2{kTouchTolerance, kTouchTolerance}};
  query(
      box,
      [&](const Slot& s) {
        return s.isCircle ? overlapping(s.circle, point) : overlapping(s.polygon, point);
      },
      users);
}

void World::queryCircle(const Circle& c, std::vector<uint64_t>& users) const {
  const Aabb box = bounds(c);
  query(
      box,
      [&](const Slot& s) {
        return s.isCircle ? overlapping(s.circle, c) : overlapping(s.polygon, c);
      },
      users);
}

Geometry World::worldGeometry(ShapeId id) const {
  const Slot* s = find(id);
  if (!s) return Polygon{};
  return transformed(s->local, s->transform);
}

uint64_t World::user(ShapeId id) const {
  const Slot* s = find(id);
  return s ? s->user : 0;
}

}  // namespace trigon::collide
