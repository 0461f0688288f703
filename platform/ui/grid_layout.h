// Places the children of its object on a grid: a fixed number of items per row, rows from the
// top downwards, a top inset above the first row, the grid centred horizontally. The object's
// origin is the middle of its top edge (as a scroll view's content is placed).
#pragma once
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class GridLayout : public ComponentOf<GridLayout> {
 public:
  TRIGON_COMPONENT(GridLayout)
  Vec2 cellSize{160, 160};
  Vec2 spacing{20, 20};
  int paddingTop = 20;
  int itemsPerRow = 5;
  void onEnable() override { layout(); }
  void update() override;  // lays the children out (cheap; runs every frame)
  void layout();
  // The centre of item `index` in the object's local units.
  Vec2 cellCentre(int index) const;
};

}  // namespace trigon
