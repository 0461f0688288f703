// The level in play's lookups, all derived from its tables and its three containers.
#include "game/level_in_play.h"

#include <cmath>

#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {

// The children that are not being destroyed, in child order; a null container gives an empty list.
// The result is a copy of the pointers, so a caller can move tiles between containers while
// walking it.
std::vector<SceneObject*> live(const SceneObject* container) {
  std::vector<SceneObject*> out;
  if (container)
    for (SceneObject* t : container->children())
      if (!t->destroying()) out.push_back(t);
  return out;
}

// The first match in child order wins when several live tiles share a colour.
SceneObject* ofColour(const SceneObject* container, int colour) {
  for (SceneObject* t : live(container))
    if (TilePlacement::tileColour(*t) == colour) return t;
  return nullptr;
}

}  // namespace

std::string LevelInPlay::name() const {
  if (const ExtraLevel* extra = extraLevel()) return extra->name;
  return "level " + std::to_string(levelNumber());
}

std::vector<puzzle::TileRecord> LevelInPlay::tiles() const {
  return puzzleTilesOf(record());
}

int LevelInPlay::startOffset() const {
  return LevelsGenerator::GetYStartNew(layout());
}

// Cells count from the level's first row, so the start offset goes into this lookup and into
// cellAt alike; the two must use the same one to agree.
Vec2 LevelInPlay::cellCentre(puzzle::Cell c) const {
  return placement().cellPosition(c.row, c.col, startOffset());
}

puzzle::Cell LevelInPlay::cellAt(Vec2 world) const {
  return placement().cellAt(world, startOffset());
}

// cellAt accepts a point anywhere in a triangle, so the cell's centre is worked out again and
// compared with the point on each axis. A point 0.0005 off in x still gives the cell, one 0.01 off
// gives none.
std::optional<puzzle::Cell> LevelInPlay::cellCentredAt(Vec2 world) const {
  const puzzle::Cell c = cellAt(world);
  const Vec2 back = cellCentre(c);
  if (std::fabs(back.x - world.x) > 1e-3f || std::fabs(back.y - world.y) > 1e-3f)
    return std::nullopt;
  return c;
}

std::vector<SceneObject*> LevelInPlay::trayTileList() const {
  return live(trayObject());
}

std::vector<SceneObject*> LevelInPlay::placedTileList() const {
  return live(placedObject());
}

SceneObject* LevelInPlay::trayTileOfColour(int colour) const {
  return ofColour(trayObject(), colour);
}

SceneObject* LevelInPlay::placedTileOfColour(int colour) const {
  return ofColour(placedObject(), colour);
}

}  // namespace trigon
