// Components: the behaviour attached to scene objects, called by the engine at fixed points.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/facilities/facility.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace trigon {

class SceneObject;
class Scene;
class Engine;
class Collider;

class Component {
 public:
  Component() = default;
  Component(const Component&) : serial_(0), object_(nullptr) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Scene& scene() const;
  uint64_t serial() const { return serial_; }

  // Called once when the component is created: for a scene, for every component of the scene
  // before any start; during play, right after the object (or copy) carrying it is made.
  virtual void awake() {}
  // Called before the component's first per-frame step, in the first frame its object is shown.
  virtual void start() {}
  virtual void update() {}
  // The object became shown (active through all parents) or stopped being shown.
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // A contact shape of this object overlaps `other`: reported at every physics step.
  virtual void onContactStay(Collider& other) { (void)other; }
  // The overlap with `other` ended (also when either shape was switched off or removed).
  virtual void onContactExit(Collider& other) { (void)other; }
  // Components with a lower order start first within a frame (0 by default).
  virtual int startOrder() const { return 0; }

  virtual std::unique_ptr<Component> clone() const = 0;
  virtual const char* typeName() const = 0;

  bool enabled() const { return enabled_; }
  // Switching a component off or on calls onDisable or onEnable while its object is shown.
  void setEnabled(bool on);
  bool started() const { return started_; }
  bool destroying() const { return destroying_; }

  // Runs `routine` on this component: it proceeds to its first wait at once and ends when the
  // component's object is removed or hidden.
  void startRoutine(Routine routine);
  void stopAllRoutines();
  // Calls `action` once, `delay` seconds of game time later, unless the object is gone by then.
  void invokeLater(float delay, std::function<void()> action);

 protected:
  // The whole engine. A component names the services it uses in `Facilities` instead
  // (platform/facilities/uses.h) and reaches them with use<T>(). In the game only use<T>()
  // asks for it: no game component's file may see the engine's header.
  Engine& engine() const;

 private:
  friend class SceneObject;
  friend class Scene;
  uint64_t serial_ = 0;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

// Gives a component its copy and its type name.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  // One of the engine services that the component names in its `Facilities`
  // (platform/facilities/uses.h); looked up at each use.
  template <class T>
  decltype(auto) use() const {
    static_assert(Derived::Facilities::template names<T>,
                  "a component uses only the services it names in its Facilities");
    return Facility<T>::of(this->engine(), FacilityKey{});
  }
};

template <class T>
Ref<T>::Ref(const T* component) : serial_(component ? component->serial() : 0) {}

}  // namespace trigon

#define TRIGON_COMPONENT(Name)            \
  const char* typeName() const override { \
    return #Name;                         \
  }
