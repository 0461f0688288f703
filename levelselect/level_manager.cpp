// Rebuilding the level buttons: names, captions, locks and press listeners.
#include "levelselect/level_manager.h"

#include <algorithm>
#include <string>

#include "levelselect/dynamic_scroll_rect.h"
#include "levelselect/level_button.h"
#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"

namespace trigon {
namespace {

// Depth first, the object itself first; "active" as far as this subtree goes, so a caption
// is found even while the stage is still hidden.
TextLabel* firstActiveLabel(SceneObject& o) {
  if (!o.activeSelf()) return nullptr;
  for (auto& c : o.components())
    if (auto* t = c->as<TextLabel>(); t && t->enabled()) return t;
  for (SceneObject* ch : o.children())
    if (TextLabel* t = firstActiveLabel(*ch)) return t;
  return nullptr;
}

}  // namespace

void LevelManager::SetLevels() {
  // A negative count (a damaged store) must not lock level 1 too.
  CompletedLevel = std::max(0, use<PreferenceStore>().getInt("Completed"));
  PopulateButtons();
  if (TextLabel* count = CountText.get())
    count->text =
        std::to_string(std::min(CompletedLevel, kLevelCount)) + " / " + std::to_string(kLevelCount);
  ScrollToNext();
}

int LevelManager::NextLevel() const {
  return CompletedLevel < kLevelCount ? CompletedLevel + 1 : 0;
}

void LevelManager::ScrollToNext() {
  SceneObject& holder = *scrollRect;
  auto& view = holder.requireComponent<ScrollView>("scroll view");
  SceneObject& content = *view.content;
  auto* grid = content.getComponent<GridLayout>();
  if (!grid) return;
  const int level = NextLevel() > 0 ? NextLevel() : kLevelCount;
  const float centre = -grid->cellCentre(level - 1).y;   // below the content's top edge
  view.setScrollOffset(centre - view.viewHeight() / 2);  // kept within the content's ends
}

void LevelManager::PopulateButtons() {
  SceneObject& holder = *scrollRect;
  auto& view = holder.requireComponent<ScrollView>("scroll view");
  auto& dynamic = holder.requireComponent<DynamicScrollRect>("DynamicScrollRect");
  SceneObject& content = *view.content;

  if (content.childCount() > 0) {
    for (SceneObject* old : content.children()) old->destroy();
    auto& size = content.requireComponent<RectSize>("stored size");
    size.size = {size.size.x, 50};
  }

  const SceneObject& templ = *levelbtnTemplate;
  for (int n = 1; n <= kLevelCount; ++n) {
    SceneObject& b = dynamic.AddMorebuttonsGrid(view, templ, float(kButtonsPerRow));
    const std::string number = std::to_string(n);
    b.setName(number);
    TextLabel* caption = firstActiveLabel(b);
    if (!caption) throw MissingError(b.path() + " has no caption");
    caption->text = number;
    b.child(1).setActive(n - 2 >= CompletedLevel);  // never overflows
    // Marks on open levels only: a locked button shows its padlock alone.
    showDifficultyMarks(b, n - 2 >= CompletedLevel ? 0 : uiManager->DifficultyMarks(n));
    if (auto* dimmed = b.child(1).getComponentInChildren<TextLabel>(true)) dimmed->text = number;
    if (b.childCount() > 3) {
      b.child(2).setActive(n <= CompletedLevel);
      b.child(3).setActive(n - 1 == CompletedLevel);
    }
    auto& button = b.requireComponent<Button>("button");
    button.addListener([self = Ref<LevelManager>(this), pressed = ObjectRef(b)] {
      self->uiManager->SelectLevel(*pressed);
    });
  }

  auto& size = content.requireComponent<RectSize>("stored size");
  size.size = {size.size.x, size.size.y - 100};
}

}  // namespace trigon
