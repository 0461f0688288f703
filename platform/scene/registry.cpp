// The slot tables and the small directory that tells which engine an id belongs to.
//
// An id packs, from the top: the table's place in the directory (7 bits), object or component
// (1 bit), the place's generation (16 bits), the slot (20 bits) and the slot's generation
// (20 bits). Everything runs on the main loop, so there is no locking.
#include "platform/scene/registry.h"

#include <array>

#include "platform/scene/error.h"

namespace trigon {
namespace {

constexpr int kPlaceBits = 7, kKindBits = 1, kPlaceGenerationBits = 16, kSlotBits = 20,
              kGenerationBits = 20;
static_assert(kPlaceBits + kKindBits + kPlaceGenerationBits + kSlotBits + kGenerationBits == 64);
constexpr uint32_t kPlaces = 1u << kPlaceBits;
constexpr uint32_t kSlots = 1u << kSlotBits;
constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
constexpr uint32_t kPlaceGenerationMask = (1u << kPlaceGenerationBits) - 1;

struct Place {
  Registry* table = nullptr;
  uint32_t generation = 0;
};
// Only which engines are alive lives here; their objects are in their own tables.
std::array<Place, kPlaces> gDirectory;

struct Parts {
  uint32_t place, kind, placeGeneration, slot, generation;
};

uint64_t pack(const Parts& p) {
  uint64_t id = p.place;
  id = (id << kKindBits) | p.kind;
  id = (id << kPlaceGenerationBits) | p.placeGeneration;
  id = (id << kSlotBits) | p.slot;
  id = (id << kGenerationBits) | p.generation;
  return id;
}

Parts unpack(uint64_t id) {
  Parts p;
  p.generation = uint32_t(id & kGenerationMask);
  id >>= kGenerationBits;
  p.slot = uint32_t(id & (kSlots - 1));
  id >>= kSlotBits;
  p.placeGeneration = uint32_t(id & kPlaceGenerationMask);
  id >>= kPlaceGenerationBits;
  p.kind = uint32_t(id & 1);
  id >>= kKindBits;
  p.place = uint32_t(id);
  return p;
}

const Registry* tableOf(const Parts& p) {
  if (p.place >= kPlaces) return nullptr;
  const Place& place = gDirectory[p.place];
  return place.generation == p.placeGeneration ? place.table : nullptr;
}

}  // namespace

Registry::Registry() {
  for (uint32_t i = 0; i < kPlaces; ++i) {
    if (gDirectory[i].table) continue;
    Place& p = gDirectory[i];
    p.generation = (p.generation + 1) & kPlaceGenerationMask;
    p.table = this;
    place_ = i;
    placeGeneration_ = p.generation;
    return;
  }
  throw Error("more than " + std::to_string(kPlaces) + " engines at once");
}

Registry::~Registry() {
  gDirectory[place_].table = nullptr;
}

uint64_t Registry::add(SceneObject* object) {
  return add(0, object);
}

uint64_t Registry::add(Component* component) {
  return add(1, component);
}

uint64_t Registry::add(int kind, void* live) {
  std::vector<Slot>& slots = kind == 0 ? objects_ : components_;
  std::vector<uint32_t>& free = free_[kind];
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    if (slots.size() >= kSlots) throw Error("too many scene objects or components");
    slot = uint32_t(slots.size());
    slots.emplace_back();
  }
  slots[slot].live = live;
  return pack({place_, uint32_t(kind), placeGeneration_, slot, slots[slot].generation});
}

void Registry::remove(uint64_t id) {
  const Parts p = unpack(id);
  if (p.place != place_ || p.placeGeneration != placeGeneration_) return;
  std::vector<Slot>& slots = p.kind == 0 ? objects_ : components_;
  if (p.slot >= slots.size() || slots[p.slot].generation != p.generation) return;
  Slot& s = slots[p.slot];
  s.live = nullptr;
  // Generation 0 is never handed out, so that no id is 0.
  s.generation = (s.generation + 1) & kGenerationMask;
  if (s.generation == 0) s.generation = 1;
  free_[p.kind].push_back(p.slot);
}

void* Registry::find(int kind, uint32_t slot, uint32_t generation) const {
  const std::vector<Slot>& slots = kind == 0 ? objects_ : components_;
  if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
  return slots[slot].live;
}

SceneObject* lookupObject(uint64_t id) {
  const Parts p = unpack(id);
  const Registry* table = p.kind == 0 ? tableOf(p) : nullptr;
  return table ? static_cast<SceneObject*>(table->find(0, p.slot, p.generation)) : nullptr;
}

Component* lookupComponent(uint64_t id) {
  const Parts p = unpack(id);
  const Registry* table = p.kind == 1 ? tableOf(p) : nullptr;
  return table ? static_cast<Component*>(table->find(1, p.slot, p.generation)) : nullptr;
}

}  // namespace trigon
