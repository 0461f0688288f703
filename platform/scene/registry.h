// Ids of live objects and components. Each engine's scene keeps its own table of slots; an id
// is a slot with a generation, so an id kept after its removal finds nothing, and neither does
// an id of another engine's objects or of an engine that is gone.
#pragma once
#include <cstdint>
#include <vector>

namespace trigon {

class SceneObject;
class Component;

class Registry {
 public:
  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // A new id for a live object or component (never 0).
  uint64_t add(SceneObject* object);
  uint64_t add(Component* component);
  // The id finds nothing from now on; its slot is taken again with the next generation.
  void remove(uint64_t id);

 private:
  friend SceneObject* lookupObject(uint64_t id);
  friend Component* lookupComponent(uint64_t id);
  struct Slot {
    void* live = nullptr;
    uint32_t generation = 1;
  };
  uint64_t add(int kind, void* live);
  void* find(int kind, uint32_t slot, uint32_t generation) const;

  std::vector<Slot> objects_, components_;  // kind 0, kind 1
  std::vector<uint32_t> free_[2];
  uint32_t place_ = 0;  // in the directory of tables
  uint32_t placeGeneration_ = 0;
};

SceneObject* lookupObject(uint64_t id);
Component* lookupComponent(uint64_t id);

namespace registry {
// The live object or component with this id, of whichever engine; nullptr when there is none.
inline SceneObject* object(uint64_t id) {
  return lookupObject(id);
}
inline Component* component(uint64_t id) {
  return lookupComponent(id);
}
}  // namespace registry

}  // namespace trigon
