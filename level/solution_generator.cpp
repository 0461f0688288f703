// Loading the solution table, spawning a level's tiles into the tray, and the hint lookup.
#include "level/solution_generator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "level/level_table_reader.h"
#include "level/tile_placement.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace trigon {

int rotationOf(float initRot) {
  // Recorded data holds 0 or 180; anything not finite counts as 0 and the rest is clamped.
  if (!std::isfinite(initRot)) return 0;
  const double t = std::trunc(double(initRot));
  if (t > double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t < double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(t);
}

std::vector<puzzle::TileRecord> puzzleTilesOf(const TilesPerLevel& record) {
  std::vector<puzzle::TileRecord> tiles;
  for (const TilesInLevel& r : record.Tiles) {
    puzzle::TileRecord t;
    t.color = r.color;
    t.hintX = r.HintXPos;
    t.hintY = r.HintYPos;
    t.initRot = float(rotationOf(r.InitRot));
    t.coord = r.coord;
    tiles.push_back(std::move(t));
  }
  return tiles;
}

void SolutionGenerator::start() {
  if (DebugLevels) {
    // The recorder fills the table instead of loading it, from an open first record. Opened
    // here rather than by newTilePerLevel, which also saves: a build without the authoring
    // scene (the browser's) then carries no file writing.
    tilesPerLevel = TilesPerLevel{};
    return;
  }
  LoadData();
}

void SolutionGenerator::LoadData() {
  std::string skipped;
  TotalData1 = readSolutionTable(use<Resources>(), &skipped);
  if (!skipped.empty()) log::error("\"SolutionData\": left out " + skipped);
}

const TilesPerLevel& SolutionGenerator::recordOf(int level) const {
  if (!TotalData1) throw MissingError("no solution table is loaded");
  if (level < 1 || size_t(level) > TotalData1->size())
    throw IndexError("level " + std::to_string(level) + " is beyond the solution table (" +
                     std::to_string(TotalData1->size()) + " levels)");
  return (*TotalData1)[size_t(level - 1)];
}

void SolutionGenerator::ShowNextLevel(int levelToShow) {
  SceneObject& tray = *TilesBackground;
  for (SceneObject* tile : tray.children()) tile->destroy();
  const TilesPerLevel& record = recordOf(levelToShow);
  // The board still shows, so that a designer sees which level it is.
  if (record.Tiles.empty())
    log::error("level " + std::to_string(levelToShow) +
               " has no tiles in \"SolutionData\": it can never be won");
  for (const TilesInLevel& e : record.Tiles) {
    SceneObject& tile = placement->SetTileConfig(e.coord, e.color, rotationOf(e.InitRot));
    tile.setParent(&tray, true);
  }
}

Vec2 SolutionGenerator::GetHintCenter(int level) {
  const TilesPerLevel& record = recordOf(level);
  if (record.Tiles.empty())
    throw IndexError("level " + std::to_string(level) + " has no tiles for a hint");
  const TilesInLevel& t = record.Tiles[0];
  const TilePlacement& p = *tilePlacement;
  return {t.HintXPos * p.xOffset + p.originX, t.HintYPos * p.yOffset + p.originY};
}

SceneObject& SolutionGenerator::GetHintTile(int level) {
  const TilesPerLevel& record = recordOf(level);
  if (record.Tiles.empty())
    throw IndexError("level " + std::to_string(level) + " has no tiles for a hint");
  const TilesInLevel& t = record.Tiles[0];
  return placement->SetTileConfig(t.coord, t.color, rotationOf(t.InitRot));
}

}  // namespace trigon
