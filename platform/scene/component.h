// Components: the behaviour attached to scene objects, called by the engine at fixed points.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/facilities/facility.h"
#include "platform/facilities/type_key.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace trigon {

class SceneObject;
class Scene;
class Engine;
class Collider;

class Component {
 public:
  using KindSelf = Component;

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
  // The per-frame step. A component that does not override it is left out of the frame's
  // pass after its first call (it tells the scene so by reaching this one).
  virtual void update() { updatesNothing_ = true; }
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

  // This component as a T (the type itself or one derived from it), or nullptr: what the engine
  // and the game look components up with instead of dynamic_cast, as the browser build has no
  // RTTI. T is a ComponentOf or a ComponentKind, each of which answers for its own type.
  template <class T>
  T* as() {
    return static_cast<T*>(castTo(keyOf<T>()));
  }
  template <class T>
  const T* as() const {
    return static_cast<const T*>(const_cast<Component*>(this)->castTo(keyOf<T>()));
  }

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
  // This object as the type `key` names, when it is that type or derives from it.
  virtual void* castTo(TypeKey key) { return key == typeKey<Component>() ? this : nullptr; }

  // The whole engine. A component names the services it uses in `Facilities` instead
  // (platform/facilities/uses.h) and reaches them with use<T>(). In the game only use<T>()
  // asks for it: no game component's file may see the engine's header.
  Engine& engine() const;

 private:
  template <class T>
  static TypeKey keyOf() {
    using Plain = std::remove_cv_t<T>;
    static_assert(std::is_same_v<typename Plain::KindSelf, Plain>,
                  "a component type that is looked up is a ComponentOf or a ComponentKind");
    return typeKey<Plain>();
  }

  friend class SceneObject;
  friend class Scene;
  uint64_t serial_ = 0;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool updatesNothing_ = false;
  bool gone_ = false;  // freed with its object at the end of this removal
  // Its place in the order the scene's components were made: the order of the step pass.
  uint64_t made_ = 0;
};

// A component type that others derive from (an abstract one): the lookup finds its
// components under it too.
template <class Self, class Base = Component>
class ComponentKind : public Base {
 public:
  using KindSelf = Self;
  using Base::Base;

 protected:
  void* castTo(TypeKey key) override {
    return key == typeKey<Self>() ? static_cast<Self*>(this) : Base::castTo(key);
  }
};

// Gives a component its copy, its type name and its place in the lookup.
template <class Derived, class Base = Component>
class ComponentOf : public ComponentKind<Derived, Base> {
 public:
  using ComponentKind<Derived, Base>::ComponentKind;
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
