// The probe's answers, built from the scene and the loaded tables.
#include "app/page_probe.h"

#include <nlohmann/json.hpp>

#include "game/game_manager.h"
#include "interaction/pick_and_drop.h"
#include "level/puzzle/solver.h"
#include "level/tile_placement.h"
#include "levelselect/level_button.h"
#include "platform/engine/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"

namespace trigon {
namespace {

using nlohmann::json;

SceneObject* shown(Engine& engine, const std::string& name) {
  SceneObject* o = engine.scene().find(name);
  return o && o->shown() ? o : nullptr;
}

json point(Vec2 p) {
  return json::array({p.x, p.y});
}

SceneObject* levelButton(Engine& engine, int level) {
  SceneObject* stage = shown(engine, "Stage");
  return stage ? findLevelButton(*stage, level) : nullptr;
}

json state(Engine& engine) {
  const char* screen = "Boot";
  for (const char* s : {"Game", "Stage", "Menu"})
    if (shown(engine, s)) {
      screen = s;
      break;
    }
  json out = {{"screen", screen}, {"frames", engine.frameCount()}};
  PreferenceStore& prefs = engine.prefs();
  out["completed"] = prefs.getInt("Completed");
  out["diamonds"] = prefs.getInt("DiamonEarned");
  GameManager* gm = GameManager::Instance.get();
  out["level"] = gm ? gm->levelNumber() : 0;
  // The daily ends on its own panel.
  SceneObject* panel = gm && gm->CompletedPanel ? &gm->completePanel() : nullptr;
  out["levelComplete"] = panel && panel->shown() && std::abs(panel->localPosition().x) < 0.5f;
  out["trayTiles"] = gm ? int(gm->trayTileList().size()) : 0;
  return out;
}

// For every tile still in the tray: the screen point of its reference cell, of the board cell
// the solver puts it on, and where a finger must let go for that (a finger carries its tile
// lifted above it).
json plan(Engine& engine) {
  const LevelInPlay* level = GameManager::Instance.get();
  if (!level || !shown(engine, "Game")) return nullptr;
  const std::vector<puzzle::TileRecord> tiles = level->tiles();
  const auto solution = puzzle::solveLevel(level->layout(), tiles);
  if (!solution) return nullptr;
  json moves = json::array();
  for (size_t i = 0; i < tiles.size(); ++i)
    for (SceneObject* t : level->trayTileList()) {
      if (TilePlacement::tileColour(*t) != tiles[i].color) continue;
      const Vec2 target = level->cellCentre((*solution)[i]);
      const Vec2 finger = target - Vec2{0, PickAndDrop::touchLift(engine.camera())};
      moves.push_back({{"from", point(engine.camera().worldToScreen(t->position().xy()))},
                       {"to", point(engine.camera().worldToScreen(target))},
                       {"fingerTo", point(engine.camera().worldToScreen(finger))}});
    }
  return moves;
}

}  // namespace

std::string probeGame(Engine& engine, std::string_view query) {
  json answer = nullptr;
  try {
    if (query == "state") {
      answer = state(engine);
    } else if (query == "plan") {
      answer = plan(engine);
    } else if (query == "layout") {
      // The rows of board cells of the level on the game screen.
      const LevelInPlay* level = GameManager::Instance.get();
      if (level && shown(engine, "Game")) answer = level->layout();
    } else if (query.substr(0, 8) == "control ") {
      if (SceneObject* o = shown(engine, std::string(query.substr(8))))
        answer = point(engine.camera().canvasToScreen(o->position().xy()));
    } else if (query.substr(0, 13) == "level-button ") {
      const int level = std::atoi(std::string(query.substr(13)).c_str());
      if (SceneObject* b = levelButton(engine, level))
        answer = {{"at", point(engine.camera().canvasToScreen(b->position().xy()))},
                  {"locked", b->childCount() > 1 && b->child(1).shown()}};
    }
  } catch (const std::exception& e) {
    answer = {{"error", e.what()}};
  }
  return answer.dump();
}

}  // namespace trigon
