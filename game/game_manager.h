// The level in play: loads levels and moves between them, stores a filled board's win and
// hands it to the celebration, the hints, undo and sharing, the rate panel and the sound
// setting. It is the read-only view of the level in play that the others read.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/extra_level.h"
#include "game/level_in_play.h"
#include "game/store_page.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_instance.h"

namespace trigon {

class SolutionGenerator;
class UIManager;
class LevelsGenerator;
class TextLabel;
class Button;
class ScreenFraming;
class KeptLevelPlay;
class DailyPlay;
class Celebration;

class GameManager : public ComponentOf<GameManager, LevelInPlay> {
 public:
  TRIGON_COMPONENT(GameManager)
  using Facilities = Uses<PreferenceStore, SceneLoading, DeviceLinks>;
  static inline SceneInstance<GameManager> Instance;

  Ref<SolutionGenerator> solution;
  Ref<UIManager> manager;
  Ref<LevelsGenerator> levelGen;
  Ref<TextLabel> HintText;
  Ref<TextLabel> levelText;
  Ref<Button> HintBtn;
  ObjectRef SoundBtn;
  ObjectRef CompletedPanel;
  ObjectRef RatePanel;
  ObjectRef gridTilesBG;
  ObjectRef TileBackground;
  ObjectRef gridBackground;
  bool JustStarted = false;
  bool UsedHint = false;
  int currentlevel = 0;
  Vec2 CompletedPanelPos{};
  float maxlevel = 100;
  Ref<ScreenFraming> framing;    // frames each level to the screen
  Ref<KeptLevelPlay> kept;       // keeps the board of the level in play across the app's end
  Ref<DailyPlay> daily;          // the daily puzzle's day and its own complete panel
  Ref<Celebration> celebration;  // the show of a filled board, up to the complete panel
  bool completed = false;
  // The game screen's Undo control: it can be pressed while a placed tile can be taken back.
  Ref<Button> UndoBtn;
  // The store page that the rate panel opens; only an https address is ever opened. Empty
  // (a build without one): the panel never comes up and "Rate" is never stored.
  std::string storeUrl = kStorePage;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Level flow.
  void LoadLevel();
  void PlayLevel(int levelToPlay);
  void NextLevel();
  void Restart();
  void RestartCurrentLevel();
  void GotoMenu();
  void GotoSelection();
  // `On` is the stored "Sound" value, which says whether sound is muted (see showSoundSetting).
  void SetSoundVisual(int On);
  void SoundToogle();

  // Completion and rewards.
  void CompletedLevel();
  void RatingClick(int val);

  // Takes the tile placed last back to the tray; pressed again, the one before, back to the
  // start of the level. Nothing while a tile is carried or once the board is full.
  void Undo();
  // The tiles on the board, first placed first.
  std::vector<SceneObject*> placementOrder();

  // Shares a link that opens the level in play: the system's share sheet where there is one,
  // else the clipboard, with a short word on the panel that it was copied.
  void ShareLevel();
  // The link ShareLevel gives out; empty when the level cannot be written as a code.
  std::string shareLink() const;
  // Set on each level-complete panel: the line under its buttons.
  std::vector<Ref<TextLabel>> ShareNotes;

  // The panel that ends the level in play: the daily's own, or the level-complete panel.
  SceneObject& completePanel();
  // The same, filled in for the level in play: what the celebration brings in.
  SceneObject& showCompletePanel();
  // Both complete panels back at rest, off screen.
  void restCompletePanels();

  // Hints.
  void HintClicked();
  void UseHint();

  // The level's containers and its end, as the pointer handler and the tiles reach them.
  SceneObject& boardCells() override { return *gridBackground; }
  SceneObject& placedTiles() override { return *gridTilesBG; }
  SceneObject& trayTiles() override { return *TileBackground; }
  void boardFilled() override { CompletedLevel(); }

  // Levels outside the hundred (see extra_level.h): shown on the game screen like any other,
  // under a level number just past the loaded tables.
  void PlayExtraLevel(ExtraLevel level);

  // The view of the level in play.
  int levelNumber() const override { return currentlevel; }
  const ExtraLevel* extraLevel() const override {
    return extra_.has_value() && currentlevel == extraSlot_ ? &*extra_ : nullptr;
  }
  bool finished() const override { return completed; }
  const LevelLayout& layout() const override;
  const TilesPerLevel& record() const override;
  const TilePlacement& placement() const override;
  const std::vector<ObjectRef>& levelTiles() const override { return levelTiles_; }
  Vec2 hintCentre() const override;
  const SceneObject* trayObject() const override { return TileBackground.get(); }
  const SceneObject* placedObject() const override { return gridTilesBG.get(); }
  const SceneObject* boardObject() const override { return gridBackground.get(); }

 private:
  // Restart may come in the middle of a celebration: the rest of it must not strip or break
  // the fresh board, nor slide the level-complete panel over it.
  void cancelCompletion();
  // Stores the progress and the reward of the level just filled, in one batch.
  struct StoredWin {
    bool paysDiamonds = false;  // a first win: its diamonds fly to the counter
    int counterFrom = 0;        // what the counter showed before them
  };
  StoredWin storeWin();
  // The level's tiles in the order of its tile list, as they were spawned into the tray.
  std::vector<ObjectRef> levelTiles_;
  // The tiles on the board in the order they were placed, with where each was placed: a tile
  // moved on the board counts as placed anew.
  struct Placement {
    ObjectRef tile;
    Vec3 at;
  };
  std::vector<Placement> placed_;
  // Brings `placed_` up to what lies on the board now.
  void notePlacements();
  void showUndoState();
  int shareNotes_ = 0;  // counts the notes: only the latest one hides itself
  // Writes the board of the level in play when it changed.
  void keepBoard();
  std::optional<ExtraLevel> extra_;
  int extraSlot_ = 0;
};

}  // namespace trigon
