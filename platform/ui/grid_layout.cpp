// Grid placement of a UI object's children.
#include "platform/ui/grid_layout.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace trigon {

void GridLayout::update() {
  layout();
}

Vec2 GridLayout::cellCentre(int index) const {
  const int perRow = std::max(1, itemsPerRow);
  const int row = index / perRow, col = index % perRow;
  // A short last row keeps the columns of the rows above it.
  const float width = float(perRow) * cellSize.x + float(perRow - 1) * spacing.x;
  const float x = -width / 2 + cellSize.x / 2 + float(col) * (cellSize.x + spacing.x);
  const float y = -float(paddingTop) - cellSize.y / 2 - float(row) * (cellSize.y + spacing.y);
  return {x, y};
}

void GridLayout::layout() {
  int index = 0;
  for (SceneObject* ch : object().children()) {
    // Hidden items and the ones on their way out leave no gap.
    if (!ch->activeSelf() || ch->destroying()) continue;
    const Vec2 c = cellCentre(index++);
    ch->setLocalPosition({c.x, c.y, ch->localPosition().z});
  }
}

}  // namespace trigon
