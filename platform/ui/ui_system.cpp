// Pointer routing for the UI: hit tests in draw order, presses, scroll drags, the wheel.
#include "platform/ui/ui_system.h"

#include <cmath>

#include "platform/draw/picture.h"
#include "platform/draw/stacking.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_blocker.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"

namespace trigon {
namespace {

// The point is taken into the object's own space through the inverse world matrix, so turned or
// scaled objects are tested correctly. `size` is the full extent and the edges count as inside: a
// width of 100 accepts local x from -50 to 50 about `centre`.
bool inside(const SceneObject& o, Vec2 size, Vec2 canvas, Vec2 centre = {}) {
  const Vec2 local = o.worldMatrix().inverse().apply(canvas) - centre;
  return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

// Depth first: the object's own components come before its children, and hidden children are
// passed over with their whole subtrees.
const Drawable* firstDrawable(const SceneObject& o, bool searchSubtree) {
  for (auto& c : o.components())
    if (auto* d = c->as<Drawable>(); d && d->enabled()) return d;
  if (!searchSubtree) return nullptr;
  for (SceneObject* ch : o.children())
    if (ch->shown())
      if (const Drawable* d = firstDrawable(*ch, true)) return d;
  return nullptr;
}

using draw::StackKey;

// A control stacks as its first drawable (an invisible one as a UI picture of order 0), at its
// object's place in the tree.
StackKey rankOf(const SceneObject& o, bool searchSubtree, int tree) {
  const Drawable* d = firstDrawable(o, searchSubtree);
  // The drawable supplies its stacking, but the tree index stays the control's own, even when the
  // drawable was found on a child.
  return d ? draw::stackKey(*d, tree) : StackKey{int(Layer::Ui), 0, tree};
}

struct Search {
  Vec2 at;
  int tree = 0;
  bool found = false;
  StackKey best{};
  SceneObject* object = nullptr;
  Button* button = nullptr;
  ScrollView* scroll = nullptr;

  void offer(SceneObject& o, StackKey r, Button* b, ScrollView* s) {
    // Only a strictly lower rank is turned away, so on a tie the later offer wins.
    if (found && r < best) return;
    found = true;
    best = r;
    object = &o;
    button = b;
    scroll = s;
  }

  void visit(SceneObject& o) {
    if (!o.shown()) return;
    // Numbered before the children, and on through all roots, so a descendant or a later root gets
    // the higher index.
    const int index = tree++;
    for (auto& c : o.components()) {
      Component* comp = c.get();
      if (!comp->enabled() || comp->destroying()) continue;
      if (auto* b = comp->as<Button>()) {
        // A button that is not interactable is offered too and so covers what lies beneath it;
        // run() checks the flag before holding it.
        if (inside(o, b->size, at)) offer(o, rankOf(o, true, index), b, nullptr);
      } else if (auto* s = comp->as<ScrollView>()) {
        auto* r = o.getComponent<RectSize>();
        if (r && inside(o, r->size, at)) offer(o, rankOf(o, false, index), nullptr, s);
      } else if (auto* k = comp->as<PointerBlocker>()) {
        // A blocker ranks by its own layer and order. Winning leaves button and scroll null, but
        // the object is set, so takesPointer() still answers true.
        if (inside(o, k->size, at))
          offer(o, StackKey{int(k->layer), k->order, index}, nullptr, nullptr);
      }
    }
    // What a clip hides cannot be touched either.
    if (auto* clip = o.getComponent<ClipRect>(); clip && clip->enabled())
      if (!inside(o, {clip->width, clip->height}, at, clip->center)) return;
    // The object's own controls were offered before the clip test, so its clip limits only its
    // descendants.
    for (SceneObject* ch : o.children()) visit(*ch);
  }
};

}  // namespace

UiSystem& UiSystem::install(Engine& engine) {
  // Without this early return a second call would add another input system, and run() would handle
  // each frame's pointer twice.
  if (UiSystem* existing = engine.extension<UiSystem>()) return *existing;
  UiSystem& system = engine.setExtension(std::make_shared<UiSystem>(engine));
  // The engine owns both the system and its input list, so the call never outlives it.
  engine.addInputSystem([&system] { system.run(); });
  return system;
}

UiSystem* UiSystem::of(Engine& engine) {
  return engine.extension<UiSystem>();
}

UiSystem* Facility<UiSystem>::of(Engine& engine, FacilityKey) {
  return UiSystem::of(engine);
}

UiSystem::Hit UiSystem::hitAt(Vec2 canvas) const {
  Search s;
  s.at = canvas;
  for (SceneObject* root : engine_->scene().roots()) s.visit(*root);
  return {s.object, s.button, s.scroll};
}

ScrollView* UiSystem::scrollViewAt(Vec2 canvas) const {
  Hit h = hitAt(canvas);
  if (h.scroll) return h.scroll;
  return h.object ? enclosingScrollView(h.object, canvas) : nullptr;
}

// Climbs from `from` itself to the nearest enabled view whose rectangle holds the point, so in
// nested views the inner one scrolls.
ScrollView* UiSystem::enclosingScrollView(SceneObject* from, Vec2 canvas) {
  for (SceneObject* o = from; o; o = o->parent()) {
    auto* s = o->getComponent<ScrollView>();
    auto* r = o->getComponent<RectSize>();
    if (s && s->enabled() && r && inside(*o, r->size, canvas)) return s;
  }
  return nullptr;
}

float UiSystem::viewLocalY(const ScrollView& view, Vec2 canvas) const {
  return view.object().worldMatrix().inverse().apply(canvas).y;
}

void UiSystem::cancelHeld() {
  if (Button* b = held_.get()) b->setHeld(false);
  held_.reset();
}

void UiSystem::run() {
  Pointer& p = engine_->pointer();
  const Vec2 at = engine_->camera().screenToCanvas(p.position());

  if (p.wheelSteps() != 0)
    if (ScrollView* s = scrollViewAt(at)) s->scrollWheel(p.wheelSteps());

  if (p.wentDown()) {
    // Drops whatever an earlier gesture left open before the new one is set up.
    cancelHeld();
    if (ScrollView* s = scroll_.get(); s && dragging_) s->endDrag();
    dragging_ = false;
    const Hit h = hitAt(at);
    if (h.button && h.button->interactable) {
      held_ = h.button;
      h.button->setHeld(true);
    }
    // Chosen even when a button is held: the press stays undecided until the finger moves far
    // enough or lifts.
    ScrollView* s = h.scroll ? h.scroll : h.object ? enclosingScrollView(h.object, at) : nullptr;
    scroll_ = s;
    if (s) s->stopMotion();
    downAt_ = at;
    return;  // a release never falls into the same frame
  }

  if (p.held()) {
    ScrollView* s = scroll_.get();
    // Only vertical travel counts: 24 units is still a press, 25 starts a drag, and moving
    // sideways never does.
    if (s && !dragging_ && std::fabs(at.y - downAt_.y) > kDragThreshold) {
      cancelHeld();
      // From where the finger is now, so the content does not jump by the threshold.
      s->beginDrag(viewLocalY(*s, at));
      dragging_ = true;
    }
    if (s && dragging_) {
      s->dragTo(viewLocalY(*s, at));
    } else if (Button* b = held_.get()) {
      // Letting go here is final for this gesture: a button that becomes usable again under the
      // same finger is not pressed on release.
      if (!b->object().shown() || !b->interactable || !b->enabled())
        cancelHeld();
      else
        b->setHeld(hitAt(at).button == b);  // pressed look only while the finger is on it
    }
  }

  if (p.wentUp()) {
    if (ScrollView* s = scroll_.get(); s && dragging_) s->endDrag();
    dragging_ = false;
    scroll_ = Ref<ScrollView>();
    Button* b = held_.get();
    // Cleared before press() is called, so no state of this gesture remains while it runs. After a
    // drag there is nothing to press, since starting the drag emptied held_.
    held_.reset();
    if (!b) return;
    b->setHeld(false);
    if (b->object().shown() && b->interactable && b->enabled() && hitAt(at).button == b) b->press();
  }
}

}  // namespace trigon
