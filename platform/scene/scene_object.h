// A scene object: a named node of the hierarchy with a 2D transform, an active flag and components.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/error.h"

namespace trigon {

class Scene;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  uint64_t serial() const { return serial_; }
  Scene& scene() const { return *scene_; }
  // "Root/Board/Cell" for log lines.
  std::string path() const;

  // Hierarchy. A removed object still counts as a child until the end of the frame.
  SceneObject* parent() const { return parent_; }
  int childCount() const { return int(children_.size()); }
  SceneObject& child(int index) const;  // throws IndexError
  const std::vector<SceneObject*>& children() const { return children_; }
  int siblingIndex() const;
  // Makes this the last child of `parent` (nullptr: a root). With keepWorld the object stays
  // where it is on screen; otherwise it keeps its local values.
  void setParent(SceneObject* parent, bool keepWorld = true);
  bool isDescendantOf(const SceneObject& ancestor) const;

  // Local transform: position, rotation about the view axis in degrees, scale.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  // Both are kept once worked out, until the object's own transform or that of an ancestor
  // (or the chain of parents itself) changes: every such change goes through a setter here or
  // through the scene's parent links, and moves the scene's transform clock on.
  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  // Whether the world transform may differ from what it was at transform clock `clock`.
  bool movedSince(uint64_t clock) const;
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;   // world rotation in degrees
  Vec2 lossyScale() const;  // world scale, ignoring rotations

  // Shown means active itself and through all parents (and not a template).
  bool activeSelf() const { return active_; }
  void setActive(bool active);
  bool shown() const { return shown_; }
  bool isTemplate() const { return template_; }
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // The first component of type T on this object.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = c->as<T>()) return t;
    return nullptr;
  }
  // The same, for a component the object cannot do without: raises naming it when missing.
  template <class T>
  T& requireComponent(const std::string& what) const {
    if (T* t = getComponent<T>()) return *t;
    throw MissingError(path() + " has no " + what);
  }
  // On this object or the nearest ancestor that has one.
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // Depth first over this object and its descendants; hidden ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeHidden = false) const {
    if (includeHidden || shown_ || template_)
      if (auto* t = getComponent<T>()) return t;
    for (SceneObject* ch : children_)
      if (includeHidden || ch->shown_ || ch->template_)
        if (auto* t = ch->getComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeHidden = false) const {
    if (!includeHidden && !shown_ && !template_) return;
    for (auto& c : components_)
      if (auto* t = c->as<T>()) out.push_back(t);
    for (SceneObject* ch : children_) ch->getComponentsInChildren(out, includeHidden);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Removal at the end of the frame.
  void destroy();
  void removeComponent(Component& c);

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> c);
  void refreshShown(bool notify);
  void markTemplate();
  // The local transform (or, with localToo false, only the chain of parents) changed.
  void transformChanged(bool localToo = true);

  Scene* scene_;
  std::string name_;
  uint64_t serial_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  // The scene's transform clock at the last change of the local transform or the parent.
  uint64_t changedAt_;
  // The matrices as last worked out: the world one at clock worldAt_ (0: never).
  mutable Affine2 local_{};
  mutable Affine2 world_{};
  mutable uint64_t worldAt_ = 0;
  mutable bool localKnown_ = false;
  bool active_ = true;
  bool shown_ = true;
  bool template_ = false;
  bool destroying_ = false;
  bool surviveLoads_ = false;
};

inline ObjectRef::ObjectRef(const SceneObject* object) : serial_(object ? object->serial() : 0) {}

}  // namespace trigon
