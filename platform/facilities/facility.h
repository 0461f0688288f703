// How a component reaches one of its engine's services without seeing the engine: each kind of
// service has a Facility<T> that hands out that service and nothing else. Only With<> (uses.h)
// may ask one, so a component gets exactly the services it names.
#pragma once

namespace trigon {

class Engine;

template <class Base, class... Services>
class With;

// Proof that the asker is With<>: a component cannot call a Facility for a service it did not
// name.
class FacilityKey {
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
