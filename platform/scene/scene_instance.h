// The one component of its kind in an engine, under the class-wide name the game's code uses
// (`GameManager::Instance`). Each engine keeps its own: setting it from a component stores it
// with that component's scene, and reading it finds the current scene's (Scene::current: the
// one whose frame runs, else the one that ran last), so two engines in one process never reach
// each other's.
#pragma once
#include "platform/scene/error.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"

namespace trigon {

template <class T>
class SceneInstance {
 public:
  SceneInstance() = default;
  SceneInstance(const SceneInstance&) = delete;
  SceneInstance& operator=(const SceneInstance&) = delete;

  // Makes `component` the instance of its own scene; a later one replaces an earlier one.
  SceneInstance& operator=(T* component) {
    if (component) component->scene().setInstance(this, component->serial());
    return *this;
  }
  // The instance in `scene`, or nullptr.
  T* in(const Scene& scene) const {
    const uint64_t serial = scene.instance(this);
    return serial ? static_cast<T*>(registry::component(serial)) : nullptr;
  }
  // The instance in the current scene, or nullptr when there is none.
  T* get() const {
    const Scene* scene = Scene::current();
    return scene ? in(*scene) : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  // Throws MissingError when there is none: a missing instance is a scene fault.
  T& operator*() const { return deref(); }
  T* operator->() const { return &deref(); }
  operator Ref<T>() const { return Ref<T>(get()); }  // NOLINT: reads like the field it was

 private:
  T& deref() const {
    T* c = get();
    if (!c) throw MissingError("the class-wide Instance is not set in this engine");
    return *c;
  }
};

}  // namespace trigon
