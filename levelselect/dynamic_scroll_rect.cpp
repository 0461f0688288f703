// Row-by-row growth of a grid's scroll content.
#include "levelselect/dynamic_scroll_rect.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"

namespace trigon {

SceneObject& DynamicScrollRect::AddMorebuttonsGrid(ScrollView& ScrRect, const SceneObject& templ,
                                                   float gridSize) {
  SceneObject& content = *ScrRect.content;
  // Items on their way out still count until the end of the frame.
  const int count = content.childCount();
  if (std::fmod(float(count), gridSize) == 0) {
    auto& grid = content.requireComponent<GridLayout>("grid layout");
    auto& size = content.requireComponent<RectSize>("stored size");
    size.size.y += grid.cellSize.y + float(grid.paddingTop);
  }
  SetMvtType(ScrRect, content.requireComponent<RectSize>("stored size").size.y);
  return scene().instantiate(templ, &content);
}

void DynamicScrollRect::SetMvtType(ScrollView& ScrR, float ScrCont) {
  const float view = ScrR.object().requireComponent<RectSize>("stored size").size.y;
  ScrR.movementType = view < ScrCont ? MovementType::Elastic : MovementType::Clamped;
}

}  // namespace trigon
