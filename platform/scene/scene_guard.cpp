// The scene's call boundary: a component's fault is logged and the frame goes on.
#include <exception>

#include "platform/scene/scene.h"

namespace trigon {

bool Scene::guarded(const SceneObject* object, std::string_view operation,
                    const Component* component, void (*call)(void*), void* fn) {
  makeCurrent();
  try {
    call(fn);
    return true;
  } catch (const std::exception& e) {
    reportFailure(object, operation, component ? component->typeName() : "", e.what());
  } catch (...) {
    reportFailure(object, operation, component ? component->typeName() : "", "unknown error");
  }
  return false;
}

}  // namespace trigon
