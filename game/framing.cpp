// The game screen's framing: bars, play area, board scale and tray lane for one screen shape.
#include "game/framing.h"

#include <algorithm>

#include "level/puzzle/geometry.h"

namespace trigon {
namespace {

constexpr float kReferenceHalfHeight = 960;
// Reference units between the bars, the tray and the board, and around the tray's tiles.
constexpr float kGap = 20;
constexpr float kTrayPad = 14;
// Points kept free between the tray's tiles and the screen's edge.
constexpr float kLaneMarginPoints = 6;
// The column of bars and tray beside a landscape board is as wide as the reference canvas,
// scaled to the screen's height, but never more than this share of the screen's width.
constexpr float kColumnShare = 0.42f;
constexpr float kColumnWidth = 1080;

// How far a tray tile reaches to either side of its slot (tray units).
constexpr float kReach =
    float(geometry::kMaxTileColumnReach) * geometry::kXOffset + geometry::kXOffset;

// Tray pixels per tray unit that let `tiles` slots (up to five) show across `laneWidth`.
float trayFit(float laneWidth, int tiles) {
  const int shown = std::clamp(tiles, 1, kTrayTilesInView);
  return laneWidth / (geometry::kTraySlotSpacing * float(shown - 1) + 2 * kReach);
}

// Pixels per world unit at which the board fills `area`, never beyond the cell cap.
float boardZoom(const ScreenBox& area, const WorldBox& board, float cap) {
  const float w = std::max(board.width(), 0.01f), h = std::max(board.height(), 0.01f);
  const float fit = std::min(kBoardShare * area.width() / w, kBoardShare * area.height() / h);
  return std::max(0.01f, std::min(fit, cap));
}

}  // namespace

GameFraming frameGame(const ScreenShape& screen, float canvasScale, const WorldBox& boardWorld,
                      const TrayContent& tray) {
  GameFraming f;
  const float W = screen.width, H = screen.height;
  const float safeTop = screen.safeTop, safeBottom = H - screen.safeBottom;
  const float safeH = std::max(1.0f, safeBottom - safeTop);
  const float midY = safeTop + safeH / 2;
  const float u = std::max(canvasScale, 1e-4f);
  const float ratio = std::max(screen.pixelRatio, 0.1f);
  const float cap = kMaxCellSidePoints * ratio / (2 * geometry::kXOffset);
  const float margin = kLaneMarginPoints * ratio;
  const float span = std::max(tray.top - tray.bottom, 0.1f);
  f.landscape = W >= kLandscapeAspect * safeH;

  float st = 1;  // tray pixels per tray unit
  if (!f.landscape) {
    // Portrait: the bars at the top and bottom edges, the tray above the bottom bar, the board
    // between the top bar and the tray across the whole width.
    f.barsCentre = {0, 0};
    f.barsScale = 1;
    f.barsHalfHeight = safeH / u / 2;
    f.bars = {0, safeTop, W, safeBottom};
    const float contentTop = safeTop + (kTopBarDepth + kGap) * u;
    const float contentBottom = safeBottom - (kBottomBarDepth + kGap) * u;
    const float laneWidth = W - 2 * margin;
    const float fit = trayFit(laneWidth, tray.tiles);
    // The tray never takes more than this share of the space between the bars.
    const float trayMax = (0.4f * (contentBottom - contentTop) - 2 * kTrayPad * u) / span;
    auto bandHeight = [&](float s) { return span * s + 2 * kTrayPad * u; };
    auto areaFor = [&](float s) {
      return ScreenBox{0, contentTop, W, contentBottom - bandHeight(s) - kGap * u};
    };
    // The tray's scale follows the board's and the board's area the tray's: two rounds settle
    // it, the second only ever shrinking the tray and so never making it overlap the board.
    st = std::min({fit, kTrayShareOfBoard * cap, std::max(trayMax, 1.0f)});
    const float firstZoom = boardZoom(areaFor(st), boardWorld, cap);
    st = std::min(st, kTrayShareOfBoard * firstZoom);
    f.playArea = areaFor(st);
    f.trayLane = {margin, contentBottom - bandHeight(st), W - margin, contentBottom};
  } else {
    // Landscape: the board fills the height on the left; on the right a column holds the bars
    // at its top and bottom and the tray between them.
    const float ul = std::min(safeH / kColumnWidth, kColumnShare * W / kColumnWidth);
    const float columnW = kColumnWidth * ul;
    f.bars = {W - columnW, safeTop, W, safeBottom};
    f.barsCentre = {(f.bars.centre().x - W / 2) / u, 0};
    f.barsScale = ul / u;
    f.barsHalfHeight = safeH / ul / 2;
    const float laneTop = safeTop + (kTopBarDepth + kGap) * ul;
    const float laneBottom = safeBottom - (kBottomBarDepth + kGap) * ul;
    f.trayLane = {f.bars.left + margin, laneTop, W - margin, laneBottom};
    f.playArea = {margin, safeTop, f.bars.left, safeBottom};
    f.panelsCentre = {(f.playArea.centre().x - W / 2) / u, 0};
    const float fit = trayFit(f.trayLane.width(), tray.tiles);
    const float tall = (f.trayLane.height() - 2 * kTrayPad * ul) / span;
    st = std::min(fit, std::max(tall, 1.0f));
    st = std::min(st, kTrayShareOfBoard * boardZoom(f.playArea, boardWorld, cap));
  }

  // The board, centred in its play area.
  const float z = boardZoom(f.playArea, boardWorld, cap);
  f.zoom = z;
  const Vec2 pc = f.playArea.centre();
  const float bw = boardWorld.width() * z, bh = boardWorld.height() * z;
  f.board = {pc.x - bw / 2, pc.y - bh / 2, pc.x + bw / 2, pc.y + bh / 2};
  const Vec2 bc = boardWorld.centre();
  f.cameraCenter = {bc.x - (pc.x - W / 2) / z, bc.y + (pc.y - midY) / z};
  auto worldX = [&](float px) { return f.cameraCenter.x + (px - W / 2) / z; };
  auto worldY = [&](float py) { return f.cameraCenter.y - (py - midY) / z; };

  // The tray: its tiles' span centred in the lane.
  f.trayScale = st / z;
  const float rowPx = f.trayLane.centre().y + (tray.top + tray.bottom) / 2 * st;
  f.trayRowY = worldY(rowPx);
  f.trayLaneWorld = {worldX(f.trayLane.left), worldY(f.trayLane.bottom), worldX(f.trayLane.right),
                     worldY(f.trayLane.top)};
  return f;
}

Vec2 barPlace(const GameFraming& f, Vec2 p, bool top) {
  const float y = top ? f.barsHalfHeight - (kReferenceHalfHeight - p.y)
                      : -f.barsHalfHeight + (p.y + kReferenceHalfHeight);
  return f.barsCentre + Vec2{p.x, y} * f.barsScale;
}

}  // namespace trigon
