// The probe's answers, built from the scene and the loaded tables.
#include "app/page_probe.h"

#include "game/game_manager.h"
#include "interaction/pick_and_drop.h"
#include "level/puzzle/solver.h"
#include "level/tile_placement.h"
#include "levelselect/level_button.h"
#include "platform/engine/engine.h"
#include "platform/scene/catching.h"
#include "platform/services/json_text.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"

namespace trigon {
namespace {

using json_text::quoted;

// The answers are JSON texts put together from members already written as JSON.
std::string object(std::initializer_list<std::pair<const char*, std::string>> members) {
  std::string out = "{";
  for (const auto& [name, value] : members) {
    if (out.size() > 1) out += ",";
    out += quoted(name) + ":" + value;
  }
  return out + "}";
}

std::string boolean(bool b) {
  return b ? "true" : "false";
}

SceneObject* shown(Engine& engine, const std::string& name) {
  SceneObject* o = engine.scene().find(name);
  return o && o->shown() ? o : nullptr;
}

std::string point(Vec2 p) {
  return "[" + json_text::number(p.x) + "," + json_text::number(p.y) + "]";
}

SceneObject* levelButton(Engine& engine, int level) {
  SceneObject* stage = shown(engine, "Stage");
  return stage ? findLevelButton(*stage, level) : nullptr;
}

std::string state(Engine& engine) {
  const char* screen = "Boot";
  for (const char* s : {"Game", "Stage", "Menu"})
    if (shown(engine, s)) {
      screen = s;
      break;
    }
  PreferenceStore& prefs = engine.prefs();
  GameManager* gm = GameManager::Instance.get();
  // The daily ends on its own panel.
  SceneObject* panel = gm && gm->CompletedPanel ? &gm->completePanel() : nullptr;
  return object({{"screen", quoted(screen)},
                 {"frames", std::to_string(engine.frameCount())},
                 {"completed", std::to_string(prefs.getInt("Completed"))},
                 {"diamonds", std::to_string(prefs.getInt("DiamonEarned"))},
                 {"level", std::to_string(gm ? gm->levelNumber() : 0)},
                 {"levelComplete",
                  boolean(panel && panel->shown() && std::abs(panel->localPosition().x) < 0.5f)},
                 {"trayTiles", std::to_string(gm ? int(gm->trayTileList().size()) : 0)}});
}

// For every tile still in the tray: the screen point of its reference cell, of the board cell
// the solver puts it on, and where a finger must let go for that (a finger carries its tile
// lifted above it).
std::string plan(Engine& engine) {
  const LevelInPlay* level = GameManager::Instance.get();
  if (!level || !shown(engine, "Game")) return "null";
  const std::vector<puzzle::TileRecord> tiles = level->tiles();
  const auto solution = puzzle::solveLevel(level->layout(), tiles);
  if (!solution) return "null";
  std::string moves = "[";
  for (size_t i = 0; i < tiles.size(); ++i)
    for (SceneObject* t : level->trayTileList()) {
      if (TilePlacement::tileColour(*t) != tiles[i].color) continue;
      const Vec2 target = level->cellCentre((*solution)[i]);
      const Vec2 finger = target - Vec2{0, PickAndDrop::touchLift(engine.camera())};
      if (moves.size() > 1) moves += ",";
      moves += object({{"from", point(engine.camera().worldToScreen(t->position().xy()))},
                       {"to", point(engine.camera().worldToScreen(target))},
                       {"fingerTo", point(engine.camera().worldToScreen(finger))}});
    }
  return moves + "]";
}

// The answer to one query: "null" where there is nothing to say.
std::string answerTo(Engine& engine, std::string_view query) {
  std::string answer = "null";
  if (query == "state") {
    answer = state(engine);
  } else if (query == "plan") {
    answer = plan(engine);
  } else if (query == "layout") {
    // The rows of board cells of the level on the game screen.
    const LevelInPlay* level = GameManager::Instance.get();
    if (level && shown(engine, "Game")) {
      answer = "[";
      for (const std::vector<int>& row : level->layout()) {
        if (answer.size() > 1) answer += ",";
        answer += "[";
        for (size_t i = 0; i < row.size(); ++i) answer += (i ? "," : "") + std::to_string(row[i]);
        answer += "]";
      }
      answer += "]";
    }
  } else if (query.substr(0, 8) == "control ") {
    if (SceneObject* o = shown(engine, std::string(query.substr(8))))
      answer = point(engine.camera().canvasToScreen(o->position().xy()));
  } else if (query.substr(0, 13) == "level-button ") {
    const int level = std::atoi(std::string(query.substr(13)).c_str());
    if (SceneObject* b = levelButton(engine, level))
      answer = object({{"at", point(engine.camera().canvasToScreen(b->position().xy()))},
                       {"locked", boolean(b->childCount() > 1 && b->child(1).shown())}});
  }
  return answer;
}

}  // namespace

std::string probeGame(Engine& engine, std::string_view query) {
  std::string answer;
  if (const std::optional<std::string> what = failureOf([&] { answer = answerTo(engine, query); }))
    return object({{"error", quoted(*what)}});
  return answer;
}

}  // namespace trigon
