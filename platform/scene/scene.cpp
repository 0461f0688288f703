// Scene lifecycle: creation, start, per-frame steps, routines, and end-of-frame removal.
#include "platform/scene/scene.h"

#include <algorithm>
#include <limits>

#include "platform/log/log.h"
#include "platform/math/stable_sort_by_key.h"
#include "platform/scene/registry.h"

namespace trigon {
namespace {
// Waits are met within a microsecond, so that 30 frames of 1/60 s make exactly 0.5 s.
constexpr double kWaitSlack = 1e-6;
}  // namespace

namespace {
// The live scenes of this thread in the order they were made, and the current one.
thread_local std::vector<Scene*> liveScenes;
thread_local Scene* currentScene = nullptr;
}  // namespace

Scene::Scene(Engine& engine) : engine_(&engine) {
  liveScenes.push_back(this);
  currentScene = this;
}

Scene* Scene::current() {
  return currentScene;
}

void Scene::makeCurrent() {
  currentScene = this;
}

uint64_t Scene::instance(const void* key) const {
  for (const auto& [k, serial] : instances_)
    if (k == key) return serial;
  return 0;
}

void Scene::setInstance(const void* key, uint64_t serial) {
  for (auto& [k, held] : instances_)
    if (k == key) {
      held = serial;
      return;
    }
  instances_.emplace_back(key, serial);
}

Scene::~Scene() {
  std::erase(liveScenes, this);
  if (currentScene == this) currentScene = liveScenes.empty() ? nullptr : liveScenes.back();
  routines_.clear();
  live_.clear();
  toStart_.clear();
  // Children first is not needed: objects are only freed here, no calls are made.
  objects_.clear();
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  adopt(std::move(obj), parent);
  if (parent && parent->template_) ref.markTemplate();
  ref.refreshShown(false);
  return ref;
}

SceneObject& Scene::createTemplate(std::string name) {
  SceneObject& t = create(std::move(name));
  t.markTemplate();
  return t;
}

void Scene::adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject* raw = object.get();
  objects_[raw->serial_] = std::move(object);
  linkParent(*raw, parent);
}

void Scene::linkParent(SceneObject& object, SceneObject* parent) {
  object.parent_ = parent;
  object.transformChanged(false);
  if (parent)
    parent->children_.push_back(&object);
  else
    roots_.push_back(&object);
}

void Scene::unlinkParent(SceneObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  list.erase(std::remove(list.begin(), list.end(), &object), list.end());
  object.parent_ = nullptr;
  object.transformChanged(false);
}

std::unique_ptr<SceneObject> Scene::copyTree(const SceneObject& original,
                                             std::vector<Component*>& made) {
  auto copy = std::make_unique<SceneObject>(*this, original.name_);
  copy->setLocalPosition(original.localPosition_);
  copy->setLocalRotation(original.localRotation_);
  copy->setLocalScale(original.localScale_);
  copy->active_ = original.active_;
  for (auto& c : original.components_) {
    std::unique_ptr<Component> cc = c->clone();
    cc->object_ = copy.get();
    cc->serial_ = registry_.add(cc.get());
    cc->enabled_ = c->enabled_;
    made.push_back(cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (SceneObject* ch : original.children_) {
    if (ch->destroying_) continue;
    adopt(copyTree(*ch, made), copy.get());
  }
  return copy;
}

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
  std::vector<Component*> made;
  auto copy = copyTree(original, made);
  SceneObject& ref = *copy;
  adopt(std::move(copy), parent);
  // Shown flags of the new subtree, computed without calls; the calls follow below.
  settleShown(ref);
  for (Component* c : made) c->made_ = ++madeCount_;
  if (building_) {
    builtDuringBuild_.insert(builtDuringBuild_.end(), made.begin(), made.end());
    return ref;
  }
  for (Component* c : made) awakeComponent(*c);
  for (Component* c : made)
    if (c->object_->shown_ && c->enabled_ && !c->destroying_)
      guardCall(*c, "enable", [c] { c->onEnable(); });
  toStart_.insert(toStart_.end(), made.begin(), made.end());
  mayStart_ = true;
  return ref;
}

void Scene::onComponentAttached(Component& c) {
  c.made_ = ++madeCount_;
  if (building_) {
    builtDuringBuild_.push_back(&c);
    return;
  }
  awakeComponent(c);
  if (c.object_->shown_ && c.enabled_) guardCall(c, "enable", [&c] { c.onEnable(); });
  toStart_.push_back(&c);
  mayStart_ = true;
}

void Scene::awakeComponent(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  guardCall(c, "create", [&c] { c.awake(); });
}

void Scene::beginBuild() {
  building_ = true;
}

void Scene::endBuild() {
  building_ = false;
  std::vector<Component*> built;
  built.swap(builtDuringBuild_);
  // Everything created by the scene gets its creation call before anything is enabled or
  // started, whatever order the objects were made in.
  for (Component* c : built)
    if (registry::component(c->serial_) == c) awakeComponent(*c);
  for (Component* c : built)
    if (registry::component(c->serial_) == c && c->object_->shown_ && c->enabled_ &&
        !c->destroying_)
      guardCall(*c, "enable", [c] { c->onEnable(); });
  toStart_.insert(toStart_.end(), built.begin(), built.end());
  mayStart_ = true;
}

void Scene::notifyShown(SceneObject& o, bool shown) {
  // A copy: a call may add components to the object (they get their own calls).
  std::vector<Component*> comps;
  for (auto& c : o.components_) comps.push_back(c.get());
  for (Component* comp : comps) {
    if (!comp->awoken_ || comp->destroying_ || !comp->enabled_) continue;
    if (shown) {
      guardCall(*comp, "enable", [comp] { comp->onEnable(); });
    } else {
      stopRoutines(*comp);
      guardCall(*comp, "disable", [comp] { comp->onDisable(); });
    }
  }
}

bool Scene::hasPendingStarts() const {
  if (!mayStart_) return false;
  mayStart_ = std::any_of(toStart_.begin(), toStart_.end(), [](const Component* c) {
    return !c->started_ && !c->destroying_ && c->enabled_ && c->object_->shown_;
  });
  return mayStart_;
}

void Scene::runStarts() {
  if (toStart_.empty() || !mayStart_) return;
  // Cleared before the calls: a start that shows or adds components sets it again.
  mayStart_ = false;
  // Filtered in place into a kept buffer: components of hidden objects wait here frame after
  // frame, and that must cost no allocation.
  ready_.clear();
  std::erase_if(toStart_, [this](Component* c) {
    if (c->started_ || c->destroying_) return true;
    if (!c->object_->shown_ || !c->enabled_) return false;
    ready_.push_back(c);
    return true;
  });
  stableSortByKey(ready_, [](const Component* c) { return ordered(c->startOrder()); });
  for (Component* c : ready_) {
    if (c->destroying_ || registry::component(c->serial_) != c) continue;
    c->started_ = true;
    // Stepped from now on, in the order the components were made.
    live_.push_back(c);
    for (size_t k = live_.size() - 1; k > 0 && live_[k - 1]->made_ > c->made_; --k)
      std::swap(live_[k - 1], live_[k]);
    guardCall(*c, "start", [c] { c->start(); });
  }
}

void Scene::runUpdates() {
  const size_t n = live_.size();
  bool idle = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c->enabled_ || c->destroying_ || !c->object_->shown_) continue;
    guardCall(*c, "update", [c] { c->update(); });
    idle = idle || c->updatesNothing_;
  }
  // Most components (pictures, labels, contact shapes) have no step of their own: once one is
  // known for that, later passes skip it, and the others keep their order.
  if (!idle) return;
  size_t kept = 0;
  for (Component* c : live_)
    if (!c->updatesNothing_) live_[kept++] = c;
  live_.resize(kept);
}

void Scene::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid() || owner.destroying_) return;
  Routine::Handle h = routine.handle();
  bool ok = guardCall(owner, "routine of", [&] { Routine::resume(h); });
  if (!ok || h.done()) return;
  routines_.push_back({owner.serial_, std::move(routine), now_ + h.promise().waitSeconds, frame_});
}

void Scene::stopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r.owner == owner.serial_) r.owner = 0;
}

void Scene::beginFrame(double now, uint64_t frame) {
  now_ = now;
  frame_ = frame;
}

double Scene::nextRoutineWake() const {
  double next = std::numeric_limits<double>::infinity();
  for (const RoutineEntry& r : routines_)
    if (r.owner != 0) next = std::min(next, r.wakeAt);
  return next;
}

void Scene::advanceRoutines() {
  const double now = now_;
  const uint64_t frame = frame_;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].owner == 0 || routines_[i].frameStarted == frame) continue;
    if (now + kWaitSlack < routines_[i].wakeAt) continue;
    Component* owner = registry::component(routines_[i].owner);
    if (!owner || owner->destroying_) {
      routines_[i].owner = 0;
      continue;
    }
    Routine::Handle h = routines_[i].routine.handle();
    bool ok = guardCall(*owner, "routine of", [&] { Routine::resume(h); });
    // The entry may have moved while the routine ran (new routines were added).
    RoutineEntry& e = routines_[i];
    if (!ok || h.done()) {
      e.owner = 0;
    } else {
      e.wakeAt = now + h.promise().waitSeconds;
      e.frameStarted = frame;
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.owner == 0; });
}

void Scene::settleShown(SceneObject& o) {
  o.shown_ = o.active_ && (o.parent_ ? o.parent_->shown_ : true);
  for (SceneObject* ch : o.children_) settleShown(*ch);
}

void Scene::markDestroying(SceneObject& o) {
  o.destroying_ = true;
  for (auto& c : o.components_) c->destroying_ = true;
  for (SceneObject* ch : o.children_) markDestroying(*ch);
}

void Scene::destroy(SceneObject& object) {
  if (object.destroying_) return;
  markDestroying(object);
  pendingObjects_.push_back(object.serial_);
}

void Scene::queueComponentRemoval(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  pendingComponents_.push_back(c.serial_);
}

void Scene::flushRemovals() {
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    std::vector<uint64_t> comps;
    comps.swap(pendingComponents_);
    for (uint64_t s : comps) {
      Component* c = registry::component(s);
      if (!c) continue;
      SceneObject* o = c->object_;
      retire(*c);
      // Out of the lists before it is freed: a later component may reuse its address.
      std::erase(live_, c);
      std::erase(toStart_, c);
      registry_.remove(s);
      auto& list = o->components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                 list.end());
    }
    std::vector<uint64_t> objs;
    objs.swap(pendingObjects_);
    for (uint64_t s : objs) {
      SceneObject* o = registry::object(s);
      if (!o) continue;
      removeNow(*o);
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.owner == 0; });
}

void Scene::retire(Component& c) {
  stopRoutines(c);
  if (c.awoken_ && c.object_->shown_ && c.enabled_)
    guardCall(c, "disable", [&c] { c.onDisable(); });
  if (c.awoken_) guardCall(c, "destroy", [&c] { c.onDestroy(); });
}

void Scene::farewell(SceneObject& x) {
  x.destroying_ = true;
  // Copies: the calls may add components or children (those are not part of this removal).
  std::vector<Component*> comps;
  for (auto& c : x.components_) comps.push_back(c.get());
  for (Component* comp : comps) {
    comp->destroying_ = true;
    retire(*comp);
  }
  const std::vector<SceneObject*> kids = x.children_;
  for (SceneObject* ch : kids) farewell(*ch);
}

void Scene::markGone(SceneObject& x) {
  for (auto& c : x.components_) c->gone_ = true;
  for (SceneObject* ch : x.children_) markGone(*ch);
}

void Scene::dropGone(std::vector<Component*>& list) {
  std::erase_if(list, [](const Component* c) { return c->gone_; });
}

void Scene::release(SceneObject& x) {
  std::vector<SceneObject*> kids = x.children_;
  for (SceneObject* ch : kids) release(*ch);
  objects_.erase(x.serial_);
}

void Scene::removeNow(SceneObject& o) {
  // Calls first, for the whole subtree, while every object still exists: contact shapes end
  // their contacts here, so no component keeps a reference to something that is gone.
  farewell(o);
  unlinkParent(o);
  // Out of the lists while every marked component still exists (all of them are freed below,
  // with what the removal calls added to the subtree).
  markGone(o);
  dropGone(live_);
  dropGone(toStart_);
  release(o);
}

void Scene::clearForLoad() {
  // Objects made by the removal calls themselves go too; a few passes settle it.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<SceneObject*> roots;
    for (SceneObject* r : roots_)
      if (!r->surviveLoads_) roots.push_back(r);
    if (roots.empty()) break;
    for (SceneObject* r : roots) removeNow(*r);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.owner == 0; });
  pendingObjects_.clear();
  pendingComponents_.clear();
}

void Scene::surviveLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->surviveLoads_ = true;
}

SceneObject* Scene::findIn(SceneObject* o, std::string_view name) {
  if (o->template_ || o->destroying_) return nullptr;
  if (o->name_ == name) return o;
  for (SceneObject* ch : o->children_)
    if (SceneObject* f = findIn(ch, name)) return f;
  return nullptr;
}

SceneObject* Scene::find(std::string_view name) const {
  for (SceneObject* r : roots_)
    if (SceneObject* f = findIn(r, name)) return f;
  return nullptr;
}

void Scene::reportFailure(const SceneObject* object, std::string_view operation,
                          std::string_view type, std::string_view what) {
  std::string line = object ? object->path() : std::string("(scene)");
  line.append(": ").append(operation);
  if (!type.empty()) line.append(" ").append(type);
  line.append(": ").append(what);
  log::error(line);
}

}  // namespace trigon
