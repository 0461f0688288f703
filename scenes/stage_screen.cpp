// The stage: the scrolling grid of level buttons, the count of completed levels and the way
// back to the menu.
#include "artwork/icons.h"
#include "game/ui_manager.h"
#include "levelselect/dynamic_scroll_rect.h"
#include "levelselect/level_button.h"
#include "levelselect/level_manager.h"
#include "platform/ui/edge_anchor.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"
#include "scenes/main_scene.h"
#include "scenes/ui_kit.h"

namespace trigon {

void buildStageScreen(Scene& scene, MainSceneParts& parts) {
  UIManager& ui = *parts.ui;
  SceneObject& stage = ui::object(scene, parts.canvas, "Stage");
  SceneObject& title = ui::object(scene, &stage, "Title", {50, 820});
  ui::label(title, "Choose a level", 80, ui::colours::kText, true);
  ui::iconButton(scene, &stage, "BackButton", {-430, 820}, draw::IconId::Back, 132,
                 ui::colours::kButton, [ui = Ref<UIManager>(ui)] { ui->GotoMenu(); });
  // How far the player has come, under the title.
  SceneObject& count = ui::object(scene, &stage, "CompletedCount", {50, 732});
  TextLabel& countText = ui::label(count, "0 / 100", 52, ui::colours::kSoftText, true);
  for (SceneObject* item : stage.children()) item->addComponent<EdgeAnchor>(EdgeAnchor::Edge::Top);

  // The scroll view: a window of the grid, clipped to its own rectangle.
  const Vec2 viewSize{1000, 1460};
  SceneObject& scroll = ui::object(scene, &stage, "LevelScroll", {0, -50});
  auto& well = scroll.addComponent<Picture>(
      Picture::roundedRect(viewSize.x + 30, viewSize.y + 30, 50), Color{0, 0, 0, 0.18f});
  well.layer = Layer::Ui;
  scroll.addComponent<RectSize>(viewSize);
  scroll.addComponent<ClipRect>(viewSize.x + 30, viewSize.y);
  auto& view = scroll.addComponent<ScrollView>();
  scroll.addComponent<DynamicScrollRect>();
  SceneObject& content = ui::object(scene, &scroll, "Content");
  content.addComponent<RectSize>(Vec2{viewSize.x, 50});
  auto& grid = content.addComponent<GridLayout>();
  grid.cellSize = {kLevelButtonSize, kLevelButtonSize};
  grid.spacing = {22, 26};
  grid.paddingTop = 30;
  grid.itemsPerRow = 5;
  view.content = content;

  // The answer to a press on a locked level, below the grid for a moment.
  SceneObject& note = ui::object(scene, &stage, "LockNote", {0, -860});
  ui.LockNote = ui::label(note, "", 48, ui::colours::kText, true);
  note.addComponent<EdgeAnchor>(EdgeAnchor::Edge::Bottom);
  note.setActive(false);

  auto& levels = stage.addComponent<LevelManager>();
  levels.scrollRect = scroll;
  levels.levelbtnTemplate = makeLevelButtonTemplate(scene);
  levels.uiManager = ui;
  levels.CountText = countText;
  ui.Stage = stage;
}

}  // namespace trigon
