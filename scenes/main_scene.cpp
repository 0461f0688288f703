// Assembles the main scene and wires the game's components to its objects.
#include "scenes/main_scene.h"

#include "analytics/analytics_bootstrap.h"
#include "analytics/analytics_manager.h"
#include "analytics/attribution_client.h"
#include "analytics/cloud_messaging.h"
#include "artwork/tile_patterns.h"
#include "audio/effect_manager.h"
#include "audio/visual_effects/glassbreak_effect.h"
#include "game/background_choice.h"
#include "game/celebration.h"
#include "game/celebration_skip.h"
#include "game/daily_play.h"
#include "game/game_manager.h"
#include "game/host_commands.h"
#include "game/kept_level_play.h"
#include "game/screen_framing.h"
#include "game/tutorial_hand.h"
#include "game/ui_manager.h"
#include "interaction/deferred_actions.h"
#include "interaction/pick_and_drop.h"
#include "interaction/tray_edges.h"
#include "interaction/tray_scroller.h"
#include "level/levels_generator.h"
#include "level/puzzle/geometry.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "scenes/board_templates.h"
#include "scenes/effects_layer.h"
#include "scenes/game_bars.h"
#include "scenes/ui_kit.h"

namespace trigon {
namespace {

// Opens a level directly (--level, --daily, --open), after the controller's own start.
class OpenLevelAtStart : public ComponentOf<OpenLevelAtStart> {
 public:
  TRIGON_COMPONENT(OpenLevelAtStart)
  explicit OpenLevelAtStart(MainSceneOptions what = {}) : what(std::move(what)) {}
  int startOrder() const override { return 10; }
  void start() override {
    GameManager* gm = game.get();
    if (!gm || gm->currentlevel != 0) return;
    // Not through the start control: no player pressed it, so no first play is reported.
    UIManager& screens = *gm->manager;
    if (what.openLevel) {
      screens.ShowGame();
      gm->PlayExtraLevel(std::move(*what.openLevel));
    } else if (what.daily) {
      screens.ShowGame();
      DailyPlay& d = *daily;
      if (!(what.dailyDate ? d.PlayDaily(*what.dailyDate) : d.PlayDaily())) screens.GotoMenu();
    } else if (what.startLevel > 0) {
      screens.SelectLevel(what.startLevel);
    }
  }
  MainSceneOptions what;
  Ref<GameManager> game;
  Ref<DailyPlay> daily;
};

}  // namespace

void buildMainScene(Scene& scene, const MainSceneOptions& options) {
  MainSceneParts parts;
  parts.storeFails = options.storeFails;

  // The components that run the game live on one object; the order of creation does not
  // matter, creation calls all happen before any start.
  SceneObject& systems = scene.create("GameSystems");
  systems.addComponent<Utils>();
  // Framed before anything reads the pointer in a frame.
  auto& framing = systems.addComponent<ScreenFraming>();
  auto& handler = systems.addComponent<PickAndDrop>();
  auto& analytics = systems.addComponent<AnalyticsManager>();
  analytics.AttributionClient = systems.addComponent<AttributionClient>();
  systems.addComponent<AnalyticsBootstrap>();
  systems.addComponent<CloudMessaging>();
  auto& placement = systems.addComponent<TilePlacement>();
  configurePlacement(scene, placement);

  parts.canvas = &scene.create("Canvas");
  auto& ui = systems.addComponent<UIManager>();
  parts.ui = &ui;
  auto& game = systems.addComponent<GameManager>();
  parts.game = &game;
  auto& kept = systems.addComponent<KeptLevelPlay>();
  kept.level = game;
  kept.handler = handler;
  game.kept = kept;
  auto& daily = systems.addComponent<DailyPlay>();
  daily.level = game;
  daily.play = [game = Ref<GameManager>(game)](ExtraLevel level) {
    game->PlayExtraLevel(std::move(level));
  };
  game.daily = daily;
  ui.daily = daily;
  parts.daily = &daily;
  auto& celebration = systems.addComponent<Celebration>();
  celebration.level = game;
  celebration.handler = handler;
  celebration.endPanel = [game = Ref<GameManager>(game)]() -> SceneObject& {
    return game->showCompletePanel();
  };
  game.celebration = celebration;
  parts.celebration = &celebration;
  auto& backgrounds = systems.addComponent<BackgroundChoice>();
  parts.backgrounds = &backgrounds;
  auto& skip = systems.addComponent<CelebrationSkip>();
  skip.celebration = celebration;
  systems.addComponent<HostCommands>();

  buildBackgrounds(scene, parts);
  buildMenuScreen(scene, parts);
  buildStageScreen(scene, parts);
  buildGameScreen(scene, parts);
  skip.prompt = scene.find("SkipPrompt");

  // The board, the placed tiles and the tray live in the game screen, so that they show and
  // hide with it; their containers stand at the world origin so that a placed tile's cells land
  // exactly on the board cells' centres.
  SceneObject& gameScreen = *ui.Game;
  SceneObject& world = scene.create("World", &gameScreen);
  parts.world = &world;
  SceneObject& board = scene.create("Board", &world);
  SceneObject& placed = scene.create("PlacedTiles", &world);
  SceneObject& tray = scene.create("Tray", &world);
  tray.setLocalPosition({geometry::kTrayX, geometry::kTrayY, 0});
  auto& scroller = world.addComponent<TrayScroller>();
  scroller.tray = tray;
  scroller.handler = handler;
  game.framing = framing;
  celebration.framing = framing;
  if (auto* bars = gameScreen.getComponent<GameBars>()) bars->framing = framing;
  framing.board = board;
  framing.placed = placed;
  framing.tray = tray;
  framing.scroller = world;
  buildTrayEdges(scene, world, world, *backgrounds.GameBGsParents).handler = handler;

  auto& levels = systems.addComponent<LevelsGenerator>();
  levels.placement = placement;
  levels.GridBackground = board;
  auto& solution = systems.addComponent<SolutionGenerator>();
  solution.tilePlacement = placement;
  solution.placement = placement;
  solution.TilesBackground = tray;

  game.solution = solution;
  game.manager = ui;
  game.levelGen = levels;
  game.gridBackground = board;
  game.gridTilesBG = placed;
  game.TileBackground = tray;
  handler.playField = game;
  auto& hand = systems.addComponent<TutorialHand>();
  hand.inPlay = game;
  hand.framing = framing;

  // The colour patterns are switched on the settings sheet.
  auto& patterns = systems.addComponent<TilePatterns>();
  patterns.cellTemplate = placement.TileObj;
  patterns.containers = {tray, placed};
  buildSettingsSheet(scene, parts, patterns);

  SceneObject& effects = buildEffectPlayer(scene, parts.canvas);
  // The glass breaks the board's own cells and tiles into shards of their colours.
  if (auto* glass = effects.child(int(EffectType::Glassbreak)).getComponent<GlassbreakEffect>())
    glass->breakObjects = {board, placed};

  if (options.damagedLink)
    if (SceneObject* notice = scene.find("LinkNotice")) notice->setActive(true);
  if (options.startLevel > 0 || options.daily || options.openLevel) {
    auto& open = systems.addComponent<OpenLevelAtStart>(options);
    open.game = game;
    open.daily = daily;
  }
}

}  // namespace trigon
