// A component names the engine services it uses, and can reach those and no others:
//
//   class TrayScroller : public ComponentOf<TrayScroller, Uses<Camera, Pointer, FrameClock>>
//   class TimedEffect : public With<Drawable, FrameClock>
//
// and inside it use<Camera>() gives the camera. Each service is looked up at its use, so a
// service that a test swaps on the engine is the one used. The game's layers never see the
// engine itself: its header is not on their include path, so engine() is of no use there.
#pragma once
#include <type_traits>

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
    static_assert((std::is_same_v<T, Services> || ...),
                  "a component uses only the services it names in With<> or Uses<>");
    return Facility<T>::of(this->engine(), FacilityKey{});
  }
};

template <class... Services>
using Uses = With<Component, Services...>;

}  // namespace trigon
