// The first moves shown: on levels 1 and 2, the first time they are played, a ghost hand drags
// the level's first tile from the tray to its place after a few seconds without a move, over
// and over until the player touches the screen. Level 1 adds one line of what to do. Each
// level's showing is stored once the player has touched or placed a tile there, so it never
// comes back; daily and shared levels never show it.
#pragma once
#include "game/framing.h"
#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class LevelInPlay;
class ScreenFraming;

class TutorialHand : public ComponentOf<TutorialHand, Drawable> {
 public:
  TRIGON_COMPONENT(TutorialHand)
  using Facilities = Uses<PreferenceStore, FrameClock, Pointer>;
  TutorialHand();

  // Seconds without a touch before the hand comes, and one round of its loop.
  static constexpr double kIdleSeconds = 3.0;
  static constexpr double kLoopSeconds = 2.6;
  // The stored key: bit 1 for level 1, bit 2 for level 2, set once that level's showing is over.
  static constexpr const char* kKey = "TutorialShown";
  static constexpr const char* kLine = "Drag the pieces onto the board";

  Ref<LevelInPlay> inPlay;     // the level whose first move it shows
  Ref<ScreenFraming> framing;  // where the tray's lane stands

  void update() override;
  void draw(DrawContext& ctx) override;
  // The hand is on show now.
  bool showing() const { return showing_; }
  // Where level 1's line of what to do was last drawn, on screen (empty before).
  const ScreenBox& lineBox() const { return lineBox_; }

 private:
  // The level in play may show the hand: level 1 or 2, not yet stored as shown, on the board.
  bool wanted();
  void finish();
  SceneObject* trayTile() const;

  int level_ = 0;         // the level the idle time counts for
  double idleFrom_ = 0;   // game time of the last touch or level start
  double shownFrom_ = 0;  // game time the hand came
  bool showing_ = false;
  ScreenBox lineBox_{};
};

}  // namespace trigon
