// The board-cell, tile-cell and tile templates: one triangle each, with their contact shapes,
// and the root that carries a tile's drag behaviour.
#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/scene/scene.h"

namespace trigon {

// The upright cell, 2 * xOffset wide and yOffset high, its bounding box centred on the origin,
// so that a cell turned by 180 degrees fills the gap between two upright neighbours.
std::vector<Vec2> cellTriangle();

// Radius of a tile cell's contact circle: it covers the board cell under the cell's centre and
// never reaches a neighbouring cell (the nearest edge is about 0.13 away).
inline constexpr float kCellContactRadius = 0.06f;

// The triangle `tri` shrunk about its centroid by `factor`.
std::vector<Vec2> shrunk(const std::vector<Vec2>& tri, float factor);
// One child per tile colour under `parent` ("Colour1" …, only the first shown), each the
// triangle `tri` in that colour with a darker edge and a soft bevel.
void addColourVariants(Scene& scene, SceneObject& parent, const std::vector<Vec2>& tri,
                       float edgeWidth, int order);

SceneObject& makeBoardCellTemplate(Scene& scene);
class TilePlacement;
// Gives a board and tile builder the game's lattice geometry and the templates.
void configurePlacement(Scene& scene, TilePlacement& placement);
// Gives a board and tile builder the templates only, keeping its own geometry.
void addPlacementTemplates(Scene& scene, TilePlacement& placement);
// Children are the colour variants: child k - 1 shows colour k.
SceneObject& makeTileCellTemplate(Scene& scene);
// The root of a tile, without cells: it carries the tile's drag behaviour.
SceneObject& makeTileTemplate(Scene& scene);

// Graphics read at 3:1 against what is behind them.
inline constexpr double kTileContrast = 3.0;
// The edge of a tile cell of colour `base`: a darker line, or a light rim on a colour too dark
// for the game's backgrounds.
Color tileEdgeColour(Color base);

}  // namespace trigon
