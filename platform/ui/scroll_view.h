// A vertical scroll view: a window onto a content rectangle that can be taller than the view.
// Elastic content can be pulled past its ends and springs back; clamped content stops there.
//
// Geometry (canvas units): the view's own stored size is the RectSize of its object, centred
// on the object. The content's stored size is the RectSize of the content object, whose origin
// is the middle of its top edge; at offset 0 that top edge sits at the view's top edge, and a
// growing offset moves the content up. The scroll view places the content every frame.
#pragma once
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"

namespace trigon {

enum class MovementType { Elastic, Clamped };

class ScrollView : public ComponentOf<ScrollView> {
 public:
  TRIGON_COMPONENT(ScrollView)
  using Facilities = Uses<FrameClock>;
  // The scrolled object (usually a child of the view).
  ObjectRef content;
  MovementType movementType = MovementType::Elastic;
  // Seconds an elastic overshoot takes to settle back (roughly).
  float elasticity = 0.1f;
  // Fraction of the fling speed left after one second.
  float decelerationRate = 0.135f;
  // Canvas units per wheel step.
  float wheelStep = 160;

  // 0 at the top; grows as the content moves up.
  float scrollOffset() const { return offset_; }
  void setScrollOffset(float offset);
  // How far the content can scroll (content height minus view height, at least 0).
  float maxScroll() const;
  float viewHeight() const;
  float contentHeight() const;
  bool dragging() const { return dragging_; }
  float velocity() const { return velocity_; }

  // The pointer side (the UiSystem calls these; `pointerY` is in the view's local units).
  void beginDrag(float pointerY);
  void dragTo(float pointerY);
  void endDrag();
  // Touching the content stops a fling where it is.
  void stopMotion() { velocity_ = 0; }
  // Wheel steps turned away from the player move towards the top of the list.
  void scrollWheel(float steps);

  void update() override;
  // Moves the content to where the offset says.
  void placeContent();

 private:
  float rubberBand(float overshoot) const;
  float offset_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
  float dragStartPointer_ = 0;
  float dragStartOffset_ = 0;
  float lastDragOffset_ = 0;
};

}  // namespace trigon
