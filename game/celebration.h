// The celebration of a filled board: the board freezes, the diamonds of a first win fly to the
// counter, the board breaks away, and the panel that ends the level slides in. A tap skips
// straight to the panel (CelebrationSkip); a restart cuts it short.
#pragma once
#include <functional>
#include <vector>

#include "game/level_in_play.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/tween/tween.h"

namespace trigon {

class PickAndDrop;
class ScreenFraming;

class Celebration : public ComponentOf<Celebration> {
 public:
  TRIGON_COMPONENT(Celebration)
  using Facilities = Uses<PreferenceStore, FrameClock, tween::Runner, Random, Camera, Vibration>;
  Ref<LevelInPlay> level;      // whose board is celebrated
  Ref<PickAndDrop> handler;    // lets go of a tile in the hand when the show is skipped
  Ref<ScreenFraming> framing;  // the diamonds rise from the framed board
  // The panel that ends the level in play, filled in for it (the game controller's).
  std::function<SceneObject&()> endPanel;
  // The diamond counter on the game screen, and the diamond that flies to it.
  ObjectRef diamondUICounterPos;
  ObjectRef diamondUITemplate;

  // From then on a line says that a tap skips the show.
  static constexpr double kPromptAfter = 0.5;

  void start() override;

  // The board was just found full and its win stored: the show begins. `paysDiamonds`: the
  // win was a first one, whose diamonds fly to the counter, counting up from `counterFrom`.
  void begin(bool paysDiamonds, int counterFrom);
  // Cuts the show short (a restart): the diamonds still to launch never fly and those in the
  // air go; the counter shows what is stored, and nothing of this show is left on screen.
  void cancel();
  // Goes straight to the panel, with the same stored progress and reward; the counter shows the
  // stored count at once.
  void skip();
  // The show runs and has not brought the panel in yet.
  bool celebrating() const;
  // Seconds since the board was found full.
  double seconds() const;

 private:
  Routine show();
  void spawnDiamond();
  // The diamond counter shows `count`.
  void showDiamonds(int count);
  // The diamonds in the air go, and the counter shows the stored count.
  void dropDiamonds();
  bool firstWin_ = false;          // the level filled now pays its diamonds
  bool diamondsLaunched_ = false;  // the show has sent them flying
  int diamondsShown_ = 0;          // what the counter shows while they land
  tween::TweenId panelSlide_ = 0;
  bool panelIn_ = false;  // the show reached the panel (or was skipped to it)
  double filledAt_ = 0;   // game time when the board was found full
  // Counts shows: a diamond launched or landing for an earlier one (skipped, cancelled) does
  // nothing.
  int run_ = 0;
  std::vector<ObjectRef> flyingDiamonds_;
};

}  // namespace trigon
