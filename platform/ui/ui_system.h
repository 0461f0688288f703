// The UI's pointer handling, run once per frame before the per-frame steps: button presses,
// scroll drags and flings, the mouse wheel.
//
// Which target gets the pointer: of the shown targets under it (interactable Buttons,
// ScrollViews, PointerBlockers), the one drawn last. A target ranks by the layer and order of
// the first enabled Drawable on its object (for a Button without one, the first in its
// subtree: its face), Layer::Ui and order 0 when it has none; equal ranks go by tree order,
// later above earlier, exactly like drawing. A target is under the pointer only inside its
// own rectangle and inside the ClipRect of every ancestor, so a button scrolled out of a
// clipped view cannot be pressed.
//
// A press counts when the pointer goes down and comes up on the same button. A drag that
// starts in a scroll view (on its background or on a button inside it) and moves further
// than kDragThreshold becomes a scroll, and the button under it is no longer pressed.
#pragma once
#include <memory>
#include <optional>

#include "platform/facilities/facility.h"
#include "platform/math/vec.h"
#include "platform/scene/ref.h"

namespace trigon {

class Engine;
class Button;
class ScrollView;
class SceneObject;

class UiSystem {
 public:
  // Canvas units the pointer may wander before a press in a scroll view becomes a drag.
  static constexpr float kDragThreshold = 24;

  // Registers the UI with the engine's input systems; a second call for the same engine
  // returns the system already there.
  static UiSystem& install(Engine& engine);
  // The installed system, or nullptr.
  static UiSystem* of(Engine& engine);

  explicit UiSystem(Engine& engine) : engine_(&engine) {}
  void run();

  // A shown button, scroll view or pointer blocker is at this canvas point: a press there is
  // the UI's, and the world drawn beneath must not take it too.
  bool takesPointer(Vec2 canvas) const { return hitAt(canvas).object != nullptr; }

 private:
  struct Hit {
    SceneObject* object = nullptr;
    Button* button = nullptr;
    ScrollView* scroll = nullptr;
  };
  Hit hitAt(Vec2 canvas) const;
  // The scroll view the wheel turns at a canvas point.
  ScrollView* scrollViewAt(Vec2 canvas) const;
  static ScrollView* enclosingScrollView(SceneObject* from, Vec2 canvas);
  float viewLocalY(const ScrollView& view, Vec2 canvas) const;
  void cancelHeld();

  Engine* engine_;
  Ref<Button> held_;
  Ref<ScrollView> scroll_;
  Vec2 downAt_{};
  bool dragging_ = false;
};

// A component that names the UI system gets it, or null when none is installed.
template <>
struct Facility<UiSystem> {
  static UiSystem* of(Engine& engine, FacilityKey);
};

}  // namespace trigon
