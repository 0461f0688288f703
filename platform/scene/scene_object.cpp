// Scene object hierarchy, transforms and the shown flag.
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace trigon {

// Keeps each node's transform, cached matrices and shown flag in step with the hierarchy. A
// transform change only stamps the changed object from the scene-wide clock; descendants find out
// lazily, when worldMatrix compares stamps up the parent chain. Shown state travels the other way:
// refreshShown stores it per object and recurses downwards, so a parent's flag has to be settled
// before its children's. The object leaves parent links, notifications and removal to its Scene,
// which must outlive it because the destructor still uses the registry.
SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene),
      name_(std::move(name)),
      serial_(scene.registry().add(this)),
      changedAt_(scene.tickTransforms()) {}

namespace {
// Bit for bit, so that a value written again leaves the kept matrices alone while a -0 for a 0
// still counts as a change.
bool sameBits(float a, float b) {
  uint32_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}
bool sameBits(Vec3 a, Vec3 b) {
  return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}
}  // namespace

// A change of parents alone passes false: the local matrix does not depend on them and stays kept.
void SceneObject::transformChanged(bool localToo) {
  if (localToo) localKnown_ = false;
  changedAt_ = scene_->tickTransforms();
}

void SceneObject::setLocalPosition(Vec3 p) {
  if (sameBits(p, localPosition_)) return;
  localPosition_ = p;
  transformChanged();
}

void SceneObject::setLocalRotation(float degrees) {
  if (sameBits(degrees, localRotation_)) return;
  localRotation_ = degrees;
  transformChanged();
}

void SceneObject::setLocalScale(Vec3 s) {
  if (sameBits(s, localScale_)) return;
  localScale_ = s;
  transformChanged();
}

SceneObject::~SceneObject() {
  Registry& ids = scene_->registry();
  // The serials go first, while the components still exist; the member vector destroys them only
  // after this body.
  for (auto& c : components_) ids.remove(c->serial_);
  ids.remove(serial_);
}

std::string SceneObject::path() const {
  std::string p = name_;
  for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

SceneObject& SceneObject::child(int index) const {
  if (index < 0 || index >= int(children_.size()))
    throw IndexError("child " + std::to_string(index) + " of " + path() + " (it has " +
                     std::to_string(children_.size()) + ")");
  return *children_[size_t(index)];
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  // -1 when the list does not hold this object.
  return it == list.end() ? -1 : int(it - list.begin());
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  // Ignored without an error: such a link would close a cycle, and the loops that climb parent_
  // would never end.
  if (parent == this || (parent && parent->isDescendantOf(*this))) return;
  // Read before unlinking, since all three are worked out through the old parents.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec2 worldScale = lossyScale();
  scene_->unlinkParent(*this);
  scene_->linkParent(*this, parent);
  if (keepWorld) {
    // Rotation and scale are carried additively and by ratio, so that a tile moved between
    // unrotated containers keeps its angles exactly.
    setLocalRotation(worldRot - (parent ? parent->rotation() : 0.0f));
    Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
    // World scale 2 under a parent of scale 4 becomes local 0.5. A parent scale of 0 gives 0
    // instead of a division by zero, and z keeps its local value.
    setLocalScale(
        {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0, localScale_.z});
    setPosition(worldPos);
  }
  // Comes last, so that whatever the notification runs sees the object already in its new place.
  refreshShown(true);
}

Vec2 SceneObject::lossyScale() const {
  Vec2 s{localScale_.x, localScale_.y};
  for (const SceneObject* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
  }
  return s;
}

Affine2 SceneObject::localMatrix() const {
  if (!localKnown_) {
    local_ = Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    localKnown_ = true;
  }
  return local_;
}

bool SceneObject::movedSince(uint64_t clock) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->changedAt_ > clock) return true;
  return false;
}

Affine2 SceneObject::worldMatrix() const {
  // Costs a climb to the root, but no matrix products while nothing on the way has changed.
  if (worldAt_ != 0 && !movedSince(worldAt_)) return world_;
  // Multiplied from the object up, as always: a kept parent's world matrix times this local
  // one would round differently.
  Affine2 m = localMatrix();
  for (const SceneObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
  world_ = m;
  // The scene's clock, not changedAt_: an ancestor may have changed later than this object did.
  worldAt_ = scene_->transformClock();
  return m;
}

Vec3 SceneObject::position() const {
  Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition_.xy()) : localPosition_.xy();
  float z = localPosition_.z;
  // Depth is a plain sum, untouched by scale or rotation. setPosition relies on this: world z 5
  // under a parent at z 2 is stored as 3.
  for (const SceneObject* o = parent_; o; o = o->parent_) z += o->localPosition_.z;
  return {p.x, p.y, z};
}

void SceneObject::setPosition(Vec3 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
  setLocalPosition({local.x, local.y, world.z - parent_->position().z});
}

float SceneObject::rotation() const {
  float r = localRotation_;
  for (const SceneObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
  return r;
}

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  refreshShown(true);
}

void SceneObject::refreshShown(bool notify) {
  bool now = active_ && !template_ && (parent_ ? parent_->shown_ : true);
  // Children depend on this object only through shown_, so an unchanged value ends the walk here.
  if (now == shown_) {
    return;
  }
  // Stored before notifying and recursing, because the children read it through parent_.
  shown_ = now;
  if (now) scene_->noteMayStart();
  if (notify) scene_->notifyShown(*this, now);
  // A copy: the enable and disable calls may add children here.
  const std::vector<SceneObject*> kids = children_;
  for (SceneObject* c : kids) c->refreshShown(notify);
}

// Hides the whole subtree without notifying the scene. Afterwards refreshShown works out false
// whatever active_ says.
void SceneObject::markTemplate() {
  template_ = true;
  shown_ = false;
  for (SceneObject* c : children_) c->markTemplate();
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  c->serial_ = scene_->registry().add(c.get());
  // Taken before the move, which leaves `c` null.
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (!template_) scene_->onComponentAttached(ref);
}

void SceneObject::destroy() {
  scene_->destroy(*this);
}

void SceneObject::removeComponent(Component& c) {
  scene_->queueComponentRemoval(c);
}

}  // namespace trigon
