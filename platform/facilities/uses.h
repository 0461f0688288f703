// A component names the engine services it uses, and can reach those and no others:
//
//   class TrayScroller : public ComponentOf<TrayScroller> {
//     using Facilities = Uses<Camera, Pointer, FrameClock>;
//
// and inside it use<Camera>() gives the camera. Each service is looked up at its use, so a
// service that a test swaps on the engine is the one used. The game's layers never see the
// engine itself: its header is not on their include path, so engine() is of no use there.
//
// A base class that is not a ComponentOf (an abstract one, shared by several components) names
// its own services with With<Base, Services…>.
#pragma once
#include "platform/facilities/facility.h"
#include "platform/scene/component.h"

namespace trigon {

template <class Base, class... Services>
class With : public Base {
 public:
  using Base::Base;

 protected:
  template <class T>
  decltype(auto) use() const {
    static_assert(Uses<Services...>::template names<T>,
                  "a component uses only the services it names");
    return Facility<T>::of(this->engine(), FacilityKey{});
  }
};

}  // namespace trigon
