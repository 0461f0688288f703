// How a carried tile looks and how it comes to rest; pictures only, never where a tile is:
// taken from the tray it grows from the tray's size to the board's; while carried it is drawn
// a little larger over a soft shadow, and the board outlines the cells it would cover if let go
// now (only when that place is valid), the outline's edges drawn over the carried tile so that
// they show around a finger. Let go, its drawing settles from the release point (and size) into
// the place the tile already holds, and a refused drop tints the cells that did not fit for a
// moment.
#pragma once
#include <vector>

#include "interaction/landing.h"
#include "platform/math/vec.h"
#include "platform/scene/ref.h"

namespace trigon {

class PlayField;
class Scene;
class SceneObject;

class CarryLook {
 public:
  static constexpr float kCarryScale = 1.08f;
  static constexpr float kSettleSeconds = 0.12f;  // onto the board
  static constexpr float kReturnSeconds = 0.2f;   // back to the tray
  // A refused drop: the board cells it was tried on turn red for about half a second, and the
  // tile's picture shakes once it is back in the tray.
  static constexpr float kTintSeconds = 0.5f;
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kGrowSeconds = 0.12f;  // from the tray's size to the board's

  // The shadow and outline are drawn by the follow() of the same frame. The tile's drawing
  // starts `fromOffset` (world) away from where the tile now stands and `fromScale` times its
  // size (a tile taken from the tray), and grows into the carried look.
  void begin(SceneObject& tile, Vec2 fromOffset = {}, float fromScale = 1);
  // Each frame after the tile has moved.
  void follow(SceneObject& tile, PlayField* field);
  // After the release has been handled; `releasedAt` is where the tile was let go and
  // `releasedScale` its world scale then.
  // `board`: the board cells, on which a refused drop shows where it was tried.
  void end(SceneObject& tile, Vec2 releasedAt, float releasedScale, const LandingCheck& atRelease,
           const SceneObject* board = nullptr);
  void animate(float dt);

  // The outline of the place the carried tile would land on; none while that place is not valid.
  SceneObject* outline() const { return outline_.get(); }
  // Cells tinted after a refused drop; none when nothing is tinted.
  SceneObject* tint() const { return tint_.get(); }
  bool settling() const { return !settling_.empty(); }
  // The tiles whose drawing is still settling.
  std::vector<ObjectRef> settlingTiles() const {
    std::vector<ObjectRef> out;
    for (const Settle& s : settling_) out.push_back(s.tile);
    return out;
  }
  // A picture still moves or fades by itself: the host must keep drawing.
  bool animating() const { return settling() || tint_ || growing(); }
  bool growing() const { return grow_.tile && grow_.elapsed < grow_.seconds; }

 private:
  struct Settle {
    ObjectRef tile;
    Vec2 from;    // drawing offset at the start
    float scale;  // drawing scale at the start
    float seconds, elapsed;
    float shake = 0;  // seconds of shaking after it arrives
  };
  void drawAt(SceneObject& tile, Vec2 offset, float scale);
  void clearCarry();
  // The outlines of the tile's cells, moved by `shift`, in shapes_.
  void outlineCells(const SceneObject& tile, Vec2 shift);
  std::vector<Settle> settling_;
  Settle grow_{};  // the carried tile growing into its carried look
  Vec2 drawnOffset_{};
  float drawnScale_ = kCarryScale;
  ObjectRef shadow_, outline_, tint_;
  float tintElapsed_ = 0;
  // Kept from frame to frame: the carried tile's shadow and landing outline are laid out anew
  // in every frame.
  std::vector<std::vector<Vec2>> shapes_;
};

// The world corners of a tile cell's outline, moved by `shift`.
std::vector<Vec2> cellCorners(const SceneObject& cell, Vec2 shift = {});
// The same, into `out` (its room kept).
void cellCornersInto(const SceneObject& cell, Vec2 shift, std::vector<Vec2>& out);

}  // namespace trigon
