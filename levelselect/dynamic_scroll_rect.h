// Keeps a scroll view's content height in step with its grid of items, and picks how the
// view scrolls: elastically when the content is taller than the view, clamped otherwise.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class ScrollView;

class DynamicScrollRect : public ComponentOf<DynamicScrollRect> {
 public:
  TRIGON_COMPONENT(DynamicScrollRect)

  // Adds one copy of `templ` as the content's last child (keeping the template's local
  // values) and returns it; before it, when a new row begins, the content grows by one row
  // (cell height plus the grid's top inset).
  SceneObject& AddMorebuttonsGrid(ScrollView& ScrRect, const SceneObject& templ, float gridSize);
  // Elastic when the view's own stored height is less than `ScrCont`, clamped otherwise.
  void SetMvtType(ScrollView& ScrR, float ScrCont);
};

}  // namespace trigon
