// The board and tile lattice geometry shared by the main scene and the level tools.
// Level data is generated with these same values (hint places depend on them).
#pragma once
#include "level/puzzle/palette.h"

namespace trigon::geometry {

// TilePlacement's scene values.
inline constexpr float kOriginX = 0.0f;  // world x of lattice column 0
inline constexpr float kOriginY = 2.0f;  // world y of row 0 before the start offset
inline constexpr float kXOffset = 0.3f;  // half a cell width
inline constexpr float kYOffset = 0.5f;  // one cell height
inline constexpr float kXMin = 0.0f;     // a placed tile covers its board cells exactly
inline constexpr float kYMin = 0.0f;

// Rows a board may have, and the start offset (world units) each row count gets.
inline constexpr int kMinRows = 2;
inline constexpr int kMaxRows = 5;
constexpr int startOffsetForRows(int rows) {
  switch (rows) {
    case 4:
      return -1;
    case 5:
      return -2;
    default:
      return 0;
  }
}

// The widest board that fits the portrait screen: lattice columns -kMaxColumn .. kMaxColumn.
inline constexpr int kMaxColumn = 8;

// Every cell of a tile lies within this many lattice columns of its reference cell,
// so tray tiles two world units apart never overlap.
inline constexpr int kMaxTileColumnReach = 2;

// How many cells a tile has.
inline constexpr int kMinTileCells = 3;
inline constexpr int kMaxTileCells = 8;

// The tray: slot k sits at local x = 2k - 1; the tray object stands at this world place.
inline constexpr float kTrayX = -2.0f;
inline constexpr float kTrayY = -4.5f;
inline constexpr float kTraySlotSpacing = 2.0f;
constexpr float traySlotX(int k) {
  return kTraySlotSpacing * float(k) - 1.0f;
}

// The world rectangle of the 9:16 design viewport, centred on the camera at (0, 0).
inline constexpr float kViewWidth = 8.4f;
inline constexpr float kViewHeight = kViewWidth * 16.0f / 9.0f;

// Number of tile colours (the tile-cell template has one picture child per colour).
inline constexpr int kColourCount = puzzle::kColourCount;

}  // namespace trigon::geometry
