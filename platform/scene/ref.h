// Checked references: they read as empty once their object or component has been removed.
#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/error.h"
#include "platform/scene/registry.h"

namespace trigon {

// A reference to a scene object that survives its removal safely.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const SceneObject* object);                   // NOLINT: implicit, like a pointer
  ObjectRef(SceneObject& object) : ObjectRef(&object) {}  // NOLINT

  SceneObject* get() const { return serial_ ? registry::object(serial_) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  // Throws MissingError when empty: a scene reference that is not set is a scene fault.
  SceneObject& operator*() const { return deref(); }
  SceneObject* operator->() const { return &deref(); }
  uint64_t serial() const { return serial_; }
  bool operator==(const ObjectRef& o) const { return serial_ == o.serial_; }

 private:
  SceneObject& deref() const {
    SceneObject* o = get();
    if (!o) throw MissingError("reference to a scene object that is not set or was removed");
    return *o;
  }
  uint64_t serial_ = 0;
};

// A reference to a component of type T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const T* component);                // NOLINT: implicit, like a pointer
  Ref(T& component) : Ref(&component) {}  // NOLINT

  T* get() const { return serial_ ? static_cast<T*>(registry::component(serial_)) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return deref(); }
  T* operator->() const { return &deref(); }
  uint64_t serial() const { return serial_; }
  bool operator==(const Ref& o) const { return serial_ == o.serial_; }
  void reset() { serial_ = 0; }

 private:
  T& deref() const {
    T* c = get();
    if (!c) throw MissingError("reference to a component that is not set or was removed");
    return *c;
  }
  uint64_t serial_ = 0;
};

}  // namespace trigon
