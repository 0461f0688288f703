// Placing the bars from the framing.
#include "scenes/game_bars.h"

#include <algorithm>

#include "game/framing.h"
#include "game/screen_framing.h"
#include "platform/input/camera.h"
#include "platform/scene/scene_object.h"

namespace trigon {

void GameBars::add(SceneObject& control, bool top) {
  items_.push_back({ObjectRef(control), control.localPosition().xy(), top});
}

void GameBars::setPanels(SceneObject& panels) {
  panels_ = ObjectRef(panels);
}

void GameBars::setPrompt(SceneObject& prompt) {
  prompt_ = ObjectRef(prompt);
  promptBelow_ = -prompt.localPosition().y;
}

void GameBars::update() {
  // Before the first board is framed: the portrait bars at the screen's edges.
  GameFraming portrait;
  portrait.barsHalfHeight = use<Camera>().visibleCanvas().h / 2;
  const ScreenFraming* fr = framing.get();
  const GameFraming& f = fr && fr->framing() ? *fr->framing() : portrait;
  if (f.barsCentre == centre_ && f.barsScale == scale_ && f.barsHalfHeight == halfHeight_ &&
      f.panelsCentre == panelsCentre_)
    return;
  centre_ = f.barsCentre;
  panelsCentre_ = f.panelsCentre;
  scale_ = f.barsScale;
  halfHeight_ = f.barsHalfHeight;
  for (const Item& item : items_) {
    SceneObject* o = item.object.get();
    if (!o) continue;
    const Vec2 at = barPlace(f, item.built, item.top);
    o->setLocalPosition({at.x, at.y, o->localPosition().z});
    o->setLocalScale({scale_, scale_, 1});
  }
  if (SceneObject* o = panels_.get()) {
    o->setLocalPosition({panelsCentre_.x, panelsCentre_.y, o->localPosition().z});
    o->setLocalScale({scale_, scale_, 1});
  }
  if (SceneObject* o = prompt_.get()) {
    // Its line's height and a little more stays between it and the screen's bottom edge.
    constexpr float kEdgeRoom = 70;
    const float below = std::min(promptBelow_, halfHeight_ - kEdgeRoom);
    o->setLocalPosition({panelsCentre_.x, panelsCentre_.y - below * scale_, o->localPosition().z});
    o->setLocalScale({scale_, scale_, 1});
  }
  use<FrameClock>().requestFrame();
}

}  // namespace trigon
