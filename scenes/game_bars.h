// Keeps the game screen's bars of controls where the framing puts them: at the top and bottom
// edges of a portrait screen (also on phones taller than 9:16), and in the column beside the
// board in landscape, scaled to suit. A control joins a bar with the place it was built at on
// the 1080 x 1920 reference canvas.
#pragma once
#include <vector>

#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"

namespace trigon {

class Camera;
class ScreenFraming;

class GameBars : public ComponentOf<GameBars> {
 public:
  TRIGON_COMPONENT(GameBars)
  using Facilities = Uses<Camera, FrameClock>;

  // `top`: the control belongs to the top bar (it keeps its distance from the top edge), else
  // to the bottom bar. Its current local position is its place on the reference canvas.
  void add(SceneObject& control, bool top);
  // The object holding the panels shown over the board (the level-complete, daily and rate
  // panels): it scales with the bars and stands where the framing rests the panels.
  void setPanels(SceneObject& panels);
  // The line said under the panels' resting place, as far below it as it was built: it scales
  // with the bars and stays that far below, or as far as the screen's height allows.
  void setPrompt(SceneObject& prompt);

  void update() override;

  Ref<ScreenFraming> framing;

 private:
  struct Item {
    ObjectRef object;
    Vec2 built;
    bool top;
  };
  std::vector<Item> items_;
  ObjectRef panels_, prompt_;
  float promptBelow_ = 0;  // reference units
  Vec2 centre_{}, panelsCentre_{};
  float scale_ = 0, halfHeight_ = 0;
};

}  // namespace trigon
