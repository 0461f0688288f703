// Serial lookup tables. Everything runs on the main loop, so no locking.
#include "platform/scene/registry.h"

namespace trigon::registry {
namespace {
uint64_t gNext = 1;
std::unordered_map<uint64_t, SceneObject*>& objects() {
  static std::unordered_map<uint64_t, SceneObject*> m;
  return m;
}
std::unordered_map<uint64_t, Component*>& components() {
  static std::unordered_map<uint64_t, Component*> m;
  return m;
}
}  // namespace

uint64_t nextSerial() {
  return gNext++;
}
void add(uint64_t serial, SceneObject* object) {
  objects()[serial] = object;
}
void add(uint64_t serial, Component* component) {
  components()[serial] = component;
}
void removeObject(uint64_t serial) {
  objects().erase(serial);
}
void removeComponent(uint64_t serial) {
  components().erase(serial);
}
SceneObject* object(uint64_t serial) {
  auto it = objects().find(serial);
  return it == objects().end() ? nullptr : it->second;
}
Component* component(uint64_t serial) {
  auto it = components().find(serial);
  return it == components().end() ? nullptr : it->second;
}

}  // namespace trigon::registry
