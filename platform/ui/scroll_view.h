// A vertical scroll view: a window onto a content rectangle that can be taller than the view.
// Elastic content can be pulled past its ends and springs back; clamped content stops there.
#pragma once
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

enum class MovementType { Elastic, Clamped };

class ScrollView : public ComponentOf<ScrollView> {
 public:
  TRIGON_COMPONENT(ScrollView)
  // The scrolled object; its RectSize holds the content's stored size, its top edge sits at
  // the view's top edge when scrolled to the start.
  ObjectRef content;
  MovementType movementType = MovementType::Elastic;
  // The view's own stored size lives in the RectSize of the scroll view's object.

  // 0 at the top; grows as the content moves up.
  float scrollOffset() const { return offset_; }
  void setScrollOffset(float offset);
  // How far the content can scroll (content height minus view height, at least 0).
  float maxScroll() const;
  bool dragging() const { return dragging_; }

  void update() override;

 private:
  friend class UiSystem;
  float offset_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace trigon
