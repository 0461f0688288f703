// Where the game screen puts the board, the tray and the bars of controls on a screen of any
// shape: the board fills its play area, the tray shows its tiles smaller beside or below it,
// and the bars stand above and below the tray. One function of the screen's shape and of what
// the level holds; the scene and every driver ask it rather than working positions out again.
#pragma once
#include "platform/math/vec.h"

namespace trigon {

// A rectangle in screen pixels, y growing downwards.
struct ScreenBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
  Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool inside(const ScreenBox& outer, float slack = 0.5f) const {
    return left >= outer.left - slack && right <= outer.right + slack && top >= outer.top - slack &&
           bottom <= outer.bottom + slack;
  }
  bool overlaps(const ScreenBox& o, float slack = 0.5f) const {
    return left < o.right - slack && o.left < right - slack && top < o.bottom - slack &&
           o.top < bottom - slack;
  }
};

// A rectangle in world units, y growing upwards.
struct WorldBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
  Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  bool empty() const { return right <= left || top <= bottom; }
};

struct ScreenShape {
  float width = 1080, height = 1920;  // pixels
  float safeTop = 0, safeBottom = 0;  // pixels kept free by the device (notches, bars)
  float pixelRatio = 1;               // pixels per point
};

// What the tray must show, in the tray's own units (a slot is 2 wide, the reference row at 0).
struct TrayContent {
  int tiles = 1;      // all of the level's tiles
  float top = 0.25f;  // the highest cell edge of any tile above its reference row
  float bottom = -0.25f;
};

struct GameFraming {
  bool landscape = false;
  // The board: the camera's pixels per world unit and the world point at the middle of the
  // safe area; `board` is where the board's bounding box lands inside `playArea`.
  float zoom = 1;
  Vec2 cameraCenter{};
  ScreenBox playArea, board;
  // The tray: its lane on screen and in the world, its scale (world units per tray unit) and
  // the world y of its tiles' reference row.
  ScreenBox trayLane;
  WorldBox trayLaneWorld;
  float trayScale = 1;
  float trayRowY = 0;
  // The bars of controls: a control built at canvas point p of the 1080 x 1920 reference
  // canvas (y from -960 to 960) stands at barsCentre + barsScale * (p.x, p.y -+ 960 +- halfHeight),
  // measured from the top edge for the top bar and from the bottom edge for the bottom bar.
  Vec2 barsCentre{};    // canvas units
  float barsScale = 1;  // canvas units per reference unit
  float barsHalfHeight = 960;
  ScreenBox bars;  // where the bars' column stands on screen
  // Where the panels that end a level rest (canvas units): the screen's middle, or over the
  // board beside the landscape column, so they never cover the counter the diamonds fly to.
  Vec2 panelsCentre{};
};

// Reference-canvas units the bars take at the top (the caption, the counter and the hint) and
// at the bottom (the row of controls with their captions).
inline constexpr float kTopBarDepth = 345;
inline constexpr float kBottomBarDepth = 190;
// The board's bounding box spans this share of its play area's width, or of its height
// where that binds.
inline constexpr float kBoardShare = 0.88f;
// The side of a board cell never grows beyond this many points (early boards are small).
inline constexpr float kMaxCellSidePoints = 72;
// Tray tiles are drawn at most at this share of the board's scale, and smaller still where
// that lets up to this many tiles show across the tray at once.
inline constexpr float kTrayShareOfBoard = 0.7f;
inline constexpr int kTrayTilesInView = 5;
// Wider than this (width over height) is landscape: the tray and the bars stand beside the
// board.
inline constexpr float kLandscapeAspect = 1.3f;

// `boardWorld`: the bounding box of the board's cells (their outlines) in world units, which
// are the level's own units. `canvasScale` is the camera's pixels per canvas unit.
GameFraming frameGame(const ScreenShape& screen, float canvasScale, const WorldBox& boardWorld,
                      const TrayContent& tray);

// Where a control built at reference-canvas point `p` stands (canvas units) and how much it is
// scaled; `top` says whether it belongs to the top bar (else the bottom bar).
Vec2 barPlace(const GameFraming& f, Vec2 p, bool top);

}  // namespace trigon
