// The scene: owns every object and component, runs their calls in frame order, and applies
// removals at the end of the frame.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/catching.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace trigon {

class Engine;
class PhysicsSystem;
namespace sound {
class AudioSink;
}
namespace tween {
class Runner;
}

// The few facilities of its engine that the engine's own components use (contact shapes,
// sound sources, object tweens), lent to the scene so that those need not know the engine.
struct SceneFacilities {
  tween::Runner* tweens = nullptr;
  PhysicsSystem* physics = nullptr;
  // The engine's own sink field, read at each use: a test may swap the engine's services.
  sound::AudioSink* const* audio = nullptr;
};

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  // The engine lends its facilities once they are made.
  void lend(SceneFacilities facilities) { facilities_ = facilities; }
  tween::Runner& tweens() const { return *facilities_.tweens; }
  PhysicsSystem& physics() const { return *facilities_.physics; }
  sound::AudioSink& audio() const { return **facilities_.audio; }
  // The ids of this engine's objects and components.
  Registry& registry() { return registry_; }

  // The scene whose component runs now, else the one that ran or was made last: where the
  // game's class-wide instances (SceneInstance) are looked up. Null when there is no scene.
  static Scene* current();
  // Every call into a component makes its scene the current one, and so do the engine's frame,
  // drawing and scene load.
  void makeCurrent();
  // The component id kept as the class-wide instance `key` of this scene (0: none).
  uint64_t instance(const void* key) const;
  void setInstance(const void* key, uint64_t serial);

  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // A template is kept out of the live hierarchy: never shown, started, stepped or drawn.
  SceneObject& createTemplate(std::string name);
  // A deep copy (components and children) as the last child of `parent`, keeping the
  // original's local values. The copy's components are created at once.
  SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);

  void destroy(SceneObject& object);
  const std::vector<SceneObject*>& roots() const { return roots_; }
  // The first live object with this name, depth first from the roots.
  SceneObject* find(std::string_view name) const;
  // Keeps `object` (a root) through later scene loads.
  void surviveLoads(SceneObject& object);
  int objectCount() const { return int(objects_.size()); }
  // Moves on at every change of an object's local transform or parent: what the objects'
  // kept matrices and the contact shapes' synced transforms are dated by.
  uint64_t transformClock() const { return transformClock_; }
  uint64_t tickTransforms() { return ++transformClock_; }

  // Engine-side lifecycle, in frame order. beginFrame sets the clock that routines and
  // delayed calls started during this frame count from.
  void beginFrame(double now, uint64_t frame);
  void beginBuild();
  void endBuild();  // creation calls for everything built, then enable calls
  void runStarts();
  void runUpdates();
  void advanceRoutines();  // by the clock beginFrame set
  void flushRemovals();
  // Removes every object that does not survive loads, at once.
  void clearForLoad();

  // Routines and delayed calls of a component (see Component::startRoutine).
  void startRoutine(Component& owner, Routine routine);
  void stopRoutines(const Component& owner);
  int pendingRoutines() const { return int(routines_.size()); }
  // The game time at which the next routine or delayed call wakes; infinity when none waits.
  double nextRoutineWake() const;
  // A shown component waits for its start call (those of hidden objects wait until shown).
  bool hasPendingStarts() const;
  // A waiting component may be ready to start: its object was shown or it was switched on.
  void noteMayStart() { mayStart_ = true; }

  // Runs `fn` inside the call boundary: an error is logged with the object and the operation,
  // and the frame goes on. Returns false when it failed.
  template <class F>
  bool guard(const SceneObject* object, std::string_view operation, F&& fn) {
    return guarded(object, operation, nullptr, fn);
  }
  // The same for a call of component `c` ("update", "start" …): its type name joins the
  // operation only when the call fails, as these run for every component in every frame.
  template <class F>
  bool guardCall(const Component& c, std::string_view verb, F&& fn) {
    return guarded(c.object_, verb, &c, fn);
  }

 private:
  friend class SceneObject;
  template <class F>
  bool guarded(const SceneObject* object, std::string_view operation, const Component* c, F& fn) {
    makeCurrent();
    const std::optional<std::string> what = failureOf(fn);
    if (what) reportFailure(object, operation, c ? c->typeName() : std::string_view{}, *what);
    return !what;
  }
  // One error line: "<object>: <operation>[ <type>]: <what>".
  static void reportFailure(const SceneObject* object, std::string_view operation,
                            std::string_view type, std::string_view what);
  void adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
  void linkParent(SceneObject& object, SceneObject* parent);
  void unlinkParent(SceneObject& object);
  void onComponentAttached(Component& c);
  void awakeComponent(Component& c);
  void notifyShown(SceneObject& o, bool shown);
  std::unique_ptr<SceneObject> copyTree(const SceneObject& original, std::vector<Component*>& made);
  void queueComponentRemoval(Component& c);
  // A component's last calls: its routines end, then it is disabled and destroyed.
  void retire(Component& c);
  void removeNow(SceneObject& o);
  // The walks of a subtree.
  static void settleShown(SceneObject& o);
  static void markDestroying(SceneObject& o);
  void farewell(SceneObject& x);  // the removal calls
  static void markGone(SceneObject& x);
  static void dropGone(std::vector<Component*>& list);
  void release(SceneObject& x);  // frees the objects
  static SceneObject* findIn(SceneObject* o, std::string_view name);

  struct RoutineEntry {
    uint64_t owner;
    Routine routine;
    double wakeAt;
    uint64_t frameStarted;
  };

  Engine* engine_;
  SceneFacilities facilities_;
  // The class-wide instances of this scene: the field's address and the component's id.
  std::vector<std::pair<const void*, uint64_t>> instances_;
  // Before the objects: it must outlive them, as they leave it when they are freed.
  Registry registry_;
  std::unordered_map<uint64_t, std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  // The started components whose per-frame step is run, in the order they were made (the
  // hidden screens' components that never started are not looked at in every frame).
  std::vector<Component*> live_;
  uint64_t madeCount_ = 0;
  std::vector<Component*> toStart_;
  std::vector<Component*> ready_;  // runStarts' buffer
  std::vector<Component*> builtDuringBuild_;
  std::vector<uint64_t> pendingObjects_;
  std::vector<uint64_t> pendingComponents_;
  std::vector<RoutineEntry> routines_;
  bool building_ = false;
  // False only while no component waiting in toStart_ is ready to start: every way one becomes
  // ready (added, shown, switched on) sets it, so the waiting ones are not looked over in every
  // frame (a game screen keeps a thousand of them in its hidden screens).
  mutable bool mayStart_ = false;
  uint64_t transformClock_ = 1;
  double now_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace trigon
