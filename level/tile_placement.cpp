// Board cells and tiles on the triangular lattice.
#include "level/tile_placement.h"

#include <cmath>
#include <string>

#include "level/puzzle/geometry.h"
#include "level/puzzle/lattice.h"
#include "platform/log/log.h"
#include "platform/math/shortest_number.h"
#include "platform/scene/scene.h"

namespace trigon {
namespace {
constexpr const char* kTileName = "Tile";

// A lattice length to a millionth (printf's %f has as many digits), without trailing zeros.
std::string lengthText(float length) {
  return shortestText(std::round(double(length) * 1e6) / 1e6);
}
}  // namespace

void TilePlacement::checkDropLattice() const {
  // A tile's cells stand (xOffset - xmin) apart while the board's stand xOffset apart, and a
  // drop needs every cell within 0.05 of a board cell: with any reduction no tile of two cells
  // could be placed. The snap distance is derived from the game's own steps.
  if (xmin != 0 || ymin != 0)
    log::error("tile spacing reductions xmin " + lengthText(xmin) + " and ymin " +
               lengthText(ymin) + " are not 0: placed tiles would not cover their cells");
  if (xOffset != geometry::kXOffset || yOffset != geometry::kYOffset)
    log::error("lattice steps " + lengthText(xOffset) + " by " + lengthText(yOffset) +
               " differ from the game's, which the snap distance is made for");
}

void TilePlacement::SetLevelWithConfig(const LevelLayout& levelConfig, int startY,
                                       SceneObject* parent) {
  for (size_t r = 0; r < levelConfig.size(); ++r) {
    for (int c : levelConfig[r]) {
      SceneObject& cell = scene().instantiate(*TileBackground, parent);
      cell.setLocalPosition({0, 0, 0});
      cell.setLocalRotation(puzzle::isUpright(int(r), c) ? 0.0f : 180.0f);
      const Vec2 at = cellPosition(int(r), c, startY);
      cell.setPosition({at.x, at.y, 0});
    }
  }
}

SceneObject& TilePlacement::SetTileConfig(const std::vector<std::vector<int>>& levelConfig,
                                          int color, int Rot) {
  SceneObject& tile = scene().instantiate(*TileRoot);
  tile.setName(kTileName);
  for (size_t r = 0; r < levelConfig.size(); ++r) {
    for (int c : levelConfig[r]) {
      SceneObject& cell = scene().instantiate(*TileObj, &tile);
      cell.setLocalPosition({0, 0, 0});
      cell.setLocalRotation((puzzle::isUpright(int(r), c) ? 0.0f : 180.0f) - float(Rot));
      cell.setPosition({(xOffset - xmin) * float(c), (yOffset - ymin) * float(r), 0});
      for (SceneObject* variant : cell.children()) variant->setActive(false);
      if (color < 1 || color > cell.childCount()) {
        // A half-built tile left at the world origin could be picked up and played; it goes.
        tile.destroy();
        throw IndexError("colour " + std::to_string(color) + " is not one of the " +
                         std::to_string(cell.childCount()) + " tile colours");
      }
      cell.child(color - 1).setActive(true);
    }
  }
  return tile;
}

void TilePlacement::Test() {
  SetLevelWithConfig({{-2, -1, 0, 1}, {-1, 0, 1, 2, 3}}, 0, nullptr);
}

bool TilePlacement::isTileCell(const SceneObject& cell) {
  const SceneObject* tile = cell.parent();
  return tile && tile->name() == kTileName;
}

int TilePlacement::shownColour(const SceneObject& cell) {
  for (int k = 0; k < cell.childCount(); ++k)
    if (cell.child(k).activeSelf()) return k + 1;
  return 0;
}

int TilePlacement::tileColour(const SceneObject& tile) {
  return tile.childCount() == 0 ? 0 : shownColour(tile.child(0));
}

}  // namespace trigon
