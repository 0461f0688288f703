// Process-wide lookup from serial numbers to live objects and components.
// Serials are never reused, so a serial kept after a removal simply finds nothing.
#pragma once
#include <cstdint>
#include <unordered_map>

namespace trigon {

class SceneObject;
class Component;

namespace registry {
uint64_t nextSerial();
void add(uint64_t serial, SceneObject* object);
void add(uint64_t serial, Component* component);
void removeObject(uint64_t serial);
void removeComponent(uint64_t serial);
SceneObject* object(uint64_t serial);
Component* component(uint64_t serial);
}  // namespace registry

}  // namespace trigon
