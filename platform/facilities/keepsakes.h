// What a layer keeps once per engine (the default messaging client): one of each type, made
// on the first ask, owned by the engine and gone with it, after its objects.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/facilities/type_key.h"

namespace trigon {

class Keepsakes {
 public:
  // The engine's one T, made now when there is none yet.
  template <class T>
  T& keep() {
    if (T* held = find<T>()) return *held;
    return put(std::make_shared<T>());
  }

 private:
  // The engine keeps its own extensions (the UI system) here too, out of a component's reach.
  friend class Engine;
  template <class T>
  T* find() const {
    for (const auto& [type, value] : kept_)
      if (type == typeKey<T>()) return static_cast<T*>(value.get());
    return nullptr;
  }
  // Keeps `value` as the one of its type, replacing an earlier one.
  template <class T>
  T& put(std::shared_ptr<T> value) {
    T& kept = *value;
    for (auto& [type, held] : kept_)
      if (type == typeKey<T>()) {
        held = std::move(value);
        return kept;
      }
    kept_.emplace_back(typeKey<T>(), std::move(value));
    return kept;
  }

  std::vector<std::pair<TypeKey, std::shared_ptr<void>>> kept_;
};

}  // namespace trigon
