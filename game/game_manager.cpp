// Level flow of the game controller: start-up hand-over, loading, next level and restarts.
#include "game/game_manager.h"

#include "audio/audio_manager.h"
#include "audio/effect_manager.h"
#include "game/kept_level_play.h"
#include "game/screen_framing.h"
#include "game/sound_setting.h"
#include "game/ui_manager.h"
#include "interaction/deferred_actions.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tile_instance.h"
#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/scene/catching.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"

namespace trigon {

void GameManager::awake() {
  Instance = this;
  PreferenceStore& prefs = use<PreferenceStore>();
  if (prefs.getInt("AwardedHint") == 0) {
    prefs.setInt("HintCount", 3);
    prefs.setInt("AwardedHint", 1);
  }
}

void GameManager::start() {
  if (TilePlacement* builder = levelGen ? levelGen->placement.get() : nullptr)
    builder->checkDropLattice();
  PreferenceStore& prefs = use<PreferenceStore>();
  if (int level = prefs.getInt("Restart"); level >= 1) {
    // Cleared before the load: a level that cannot be loaded must not bring the player back
    // into it at every start. A failed load is logged and the rest of the start goes on.
    prefs.setInt("Restart", 0);
    scene().guard(&object(), "start GameManager: reopen level " + std::to_string(level), [&] {
      manager->PlayGame();
      manager->SelectLevel(level);
    });
  }
  if (prefs.getInt("Selection") >= 1) {
    manager->PlayGame();
    prefs.setInt("Selection", 0);
  }
  SetSoundVisual(prefs.getInt("Sound"));
  HintText->text = std::to_string(prefs.getInt("HintCount"));
  const Vec3 rest = CompletedPanel->localPosition();
  CompletedPanelPos = {rest.x, rest.y};
  // What lies on the board is kept once the release has been handled, in a later frame.
  if (PickAndDrop* handler = PickAndDrop::Instance.get())
    handler->droppedNotify.subscribe(serial(), [self = Ref<GameManager>(this)] {
      Utils::Invoke(0, [self] {
        if (!self) return;
        self->notePlacements();
        self->keepBoard();
      });
    });
}

void GameManager::onDestroy() {
  if (PickAndDrop* handler = PickAndDrop::Instance.get())
    handler->droppedNotify.unsubscribe(serial());
}

void GameManager::LoadLevel() {
  // A store that could not be written at start (or behind another program's lock) is tried
  // again here, so the levels finished from now on are kept.
  use<PreferenceStore>().retrySaving();
  HintBtn->interactable = true;
  HintBtn->object().setActive(true);
  if (!JustStarted) {
    JustStarted = true;
  } else if ((currentlevel - 1) % 10 == 0 && use<PreferenceStore>().getInt("Rate") == 0 &&
             !storeUrl.empty() && !playingExtra()) {
    tweens::moveLocalX(*RatePanel, 0, 0.7f).setEaseInBack();
  }
  levelText->text = playingExtra() ? extra_->caption : "Level " + std::to_string(currentlevel);
  for (SceneObject* tile : gridTilesBG->children()) tile->destroy();
  // A drop's count test may still be pending: it must not count the tiles just removed.
  if (PickAndDrop* handler = PickAndDrop::Instance.get()) handler->TilesInSlotsCount = 0;
  levelGen->ShowNextLevel(currentlevel);
  // Counted once the cells just removed are gone, so that it counts exactly the new board.
  Ref<PickAndDrop> counter = PickAndDrop::Instance;
  Utils::Invoke(0.5f, [counter] { counter->PopulateGridSlots(); });
  // The tiles spawned before a broken record stops the spawn are laid out all the same.
  undoOnFailure([&] { solution->ShowNextLevel(currentlevel); },
                [&] { returnTilesToTray(*TileBackground); });
  returnTilesToTray(*TileBackground);
  // The tiles just spawned, in the order of the level's tile list; the old ones are on their
  // way out until the end of the frame.
  levelTiles_.clear();
  for (SceneObject* tile : trayTileList()) levelTiles_.emplace_back(*tile);
  if (KeptLevelPlay* k = kept.get()) k->restore();
  notePlacements();
  // Framed to the new board before this frame is drawn.
  if (ScreenFraming* f = framing.get()) f->refresh();
}

void GameManager::keepBoard() {
  if (KeptLevelPlay* k = kept.get()) k->keep();
}

const LevelLayout& GameManager::layout() const {
  return levelGen->layoutOf(currentlevel);
}

const TilesPerLevel& GameManager::record() const {
  return solution->recordOf(currentlevel);
}

const TilePlacement& GameManager::placement() const {
  return *levelGen->placement;
}

Vec2 GameManager::hintCentre() const {
  return solution->GetHintCenter(currentlevel);
}

void GameManager::PlayLevel(int levelToPlay) {
  if (levelToPlay != extraSlot_) extra_.reset();
  currentlevel = levelToPlay;
  LoadLevel();
}

void GameManager::NextLevel() {
  completed = false;
  EffectManager::StopEffect(EffectType::Confetti);
  restCompletePanels();
  if (maxlevel == float(currentlevel) || playingExtra()) {
    GotoMenu();
    return;
  }
  currentlevel = currentlevel + 1;
  LoadLevel();
  UsedHint = false;
}

void GameManager::Restart() {
  if (completed) cancelCompletion();
  JustStarted = false;
  UsedHint = false;
  completed = false;
  if (KeptLevelPlay* k = kept.get()) k->forget();
  LoadLevel();
}

void GameManager::RestartCurrentLevel() {
  // An extra level is not in the tables a reloaded scene reads: it restarts in place.
  if (playingExtra()) return Restart();
  if (KeptLevelPlay* k = kept.get()) k->forget();
  use<PreferenceStore>().setInt("Restart", currentlevel);
  use<SceneLoading>().loadScene(1);
}

void GameManager::GotoMenu() {
  use<SceneLoading>().loadScene(1);
}

void GameManager::GotoSelection() {
  use<PreferenceStore>().setInt("Selection", 1);
  use<SceneLoading>().loadScene(1);
}

void GameManager::SetSoundVisual(int On) {
  showSoundSetting(*SoundBtn, On);
}

void GameManager::SoundToogle() {
  AudioManager::PlaySound(Sounds::click);
  SetSoundVisual(AudioManager::SoundToogle());
}

}  // namespace trigon
