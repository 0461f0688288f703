// Cell templates built from the lattice geometry and the tile palette.
#include "scenes/board_templates.h"

#include <algorithm>
#include <cmath>

#include "artwork/background_swatches.h"
#include "artwork/tile_patterns.h"
#include "interaction/tile_instance.h"
#include "interaction/tile_piece.h"
#include "level/puzzle/geometry.h"
#include "level/puzzle/palette.h"
#include "level/tile_placement.h"
#include "platform/draw/picture.h"
#include "platform/physics/collider.h"

namespace trigon {

std::vector<Vec2> cellTriangle() {
  const float hw = geometry::kXOffset, hh = geometry::kYOffset / 2;
  return {{-hw, -hh}, {hw, -hh}, {0, hh}};
}

std::vector<Vec2> shrunk(const std::vector<Vec2>& tri, float factor) {
  // About the triangle's centroid, so that the gaps between board cells are even.
  Vec2 c{};
  for (Vec2 p : tri) c = c + p;
  c = c * (1.0f / 3.0f);
  std::vector<Vec2> out;
  for (Vec2 p : tri) out.push_back(c + (p - c) * factor);
  return out;
}

namespace {
double channel(float c) {
  return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Color c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast(Color a, Color b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

// The least contrast of `c` against every game background, end to end of its gradient.
double leastContrast(Color c) {
  double least = 1e9;
  for (int i = 0; i < gameBackgroundCount(); ++i) {
    const Swatch sw = gameBackgroundSwatch(i);
    for (float t = 0; t <= 1.0f; t += 0.25f)
      least = std::min(least, contrast(c, mix(sw.bottom, sw.top, t)));
  }
  return least;
}

Color tileEdgeColour(Color base) {
  // A tile reads against every backdrop it stands on (3:1 for graphics). A colour that does by
  // itself keeps its usual darker edge; another gets the rim, dark or light, that reads best.
  const Color dark{base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, 1};
  if (leastContrast(base) >= kTileContrast) return dark;
  const Color deep{base.r * 0.25f, base.g * 0.25f, base.b * 0.25f, 1};
  const Color light = mix(base, Color{1, 1, 1, 1}, 0.85f);
  return leastContrast(light) >= leastContrast(deep) ? light : deep;
}

void addColourVariants(Scene& scene, SceneObject& parent, const std::vector<Vec2>& tri,
                       float edgeWidth, int order) {
  for (int k = 1; k <= geometry::kColourCount; ++k) {
    SceneObject& variant = scene.create("Colour" + std::to_string(k), &parent);
    const Color base = Color::rgb(puzzle::tileColour(k));
    auto& pic = variant.addComponent<Picture>(tri, base);
    pic.order = order;
    pic.edgeColor = tileEdgeColour(base);
    pic.edgeWidth = edgeWidth;
    pic.bevel = 0.42f;
    variant.setActive(k == 1);
  }
}

SceneObject& makeBoardCellTemplate(Scene& scene) {
  SceneObject& cell = scene.createTemplate("BoardCell");
  // A dark, softly lit hollow that reads as a hole on any background: a light rim, a nearly
  // opaque deep face (so it looks the same on every background and no tile colour comes
  // near it) and a faintly brighter centre.
  auto& well =
      cell.addComponent<Picture>(shrunk(cellTriangle(), 0.92f), Color::rgb(0x0a0c24, 0.90f));
  well.order = -10;
  well.edgeColor = Color::rgb(0xffffff, 0.45f);
  well.edgeWidth = 0.016f;
  auto& shine =
      cell.addComponent<Picture>(shrunk(cellTriangle(), 0.58f), Color::rgb(0xffffff, 0.05f));
  shine.order = -9;
  cell.addComponent<PolygonCollider>(cellTriangle());
  return cell;
}

void configurePlacement(Scene& scene, TilePlacement& placement) {
  placement.originX = geometry::kOriginX;
  placement.originY = geometry::kOriginY;
  placement.xOffset = geometry::kXOffset;
  placement.yOffset = geometry::kYOffset;
  placement.xmin = geometry::kXMin;
  placement.ymin = geometry::kYMin;
  addPlacementTemplates(scene, placement);
}

void addPlacementTemplates(Scene& scene, TilePlacement& placement) {
  placement.TileBackground = makeBoardCellTemplate(scene);
  placement.TileObj = makeTileCellTemplate(scene);
  placement.TileRoot = makeTileTemplate(scene);
}

SceneObject& makeTileCellTemplate(Scene& scene) {
  SceneObject& cell = scene.createTemplate("TileCell");
  cell.addComponent<TilePiece>();
  cell.addComponent<PolygonCollider>(cellTriangle());
  cell.addComponent<CircleCollider>(Vec2{0, 0}, kCellContactRadius);
  addColourVariants(scene, cell, cellTriangle(), 0.022f, 0);
  addColourPatterns(scene, cell, cellTriangle());
  return cell;
}

SceneObject& makeTileTemplate(Scene& scene) {
  SceneObject& tile = scene.createTemplate("Tile");
  tile.addComponent<TileInstance>();
  return tile;
}

}  // namespace trigon
