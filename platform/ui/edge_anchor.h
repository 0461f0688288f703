// Keeps a UI object at its distance from the top or bottom edge of the screen: on screens
// taller than the 9:16 reference canvas the bars move out to the edges instead of floating.
#pragma once
#include "platform/facilities/uses.h"

namespace trigon {

class Camera;

class EdgeAnchor : public ComponentOf<EdgeAnchor> {
 public:
  TRIGON_COMPONENT(EdgeAnchor)
  using Facilities = Uses<Camera>;
  enum class Edge { Top, Bottom };
  EdgeAnchor() = default;
  explicit EdgeAnchor(Edge edge) : edge(edge) {}
  Edge edge = Edge::Top;

  void update() override;

 private:
  float applied_ = 0;
};

}  // namespace trigon
