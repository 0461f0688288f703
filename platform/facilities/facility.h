// How a component reaches one of its engine's services without seeing the engine: each kind of
// service has a Facility<T> that hands out that service and nothing else. A component names
// the services it uses (Uses<…>), and only those can be asked for (ComponentOf::use, uses.h).
#pragma once
#include <type_traits>

namespace trigon {

class Engine;

template <class Derived, class Base>
class ComponentOf;
template <class Base, class... Services>
class With;

// The services a component names, as in `using Facilities = Uses<Camera, FrameClock>;`.
template <class... Services>
struct Uses {
  template <class T>
  static constexpr bool names = (std::is_same_v<T, Services> || ...);
};

// Proof that the asker is a component asking for a service it named.
class FacilityKey {
  template <class Derived, class Base>
  friend class ComponentOf;
  template <class Base, class... Services>
  friend class With;
  friend class Engine;  // which may lend anything: Engine::lend
  FacilityKey() = default;
};

// Specialised once per kind of service, next to that service, with
//   static <the service, a reference or a handle> of(Engine&, FacilityKey);
// defined where the engine is known. A service without one cannot be named.
template <class T>
struct Facility;

}  // namespace trigon
