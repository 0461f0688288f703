// The drop rule: the nearest place in reach, every cell checked there, that place or none.
#include "interaction/landing.h"

#include <cmath>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace trigon {
namespace {

// A cell at most 1e-5 world units from its tile's origin is the reference cell (compared as a
// squared distance: the single-precision value of 1e-10).
constexpr float kReferenceCellTolerance2 = 9.99999944e-11f;

// Two cell centres closer than this are the same lattice place (neighbours are 0.3 apart).
constexpr float kSamePlace = 0.05f;

float normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

float distanceSquared(Vec2 a, Vec2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

bool isBoardCell(const SceneObject& o) {
  return !o.destroying() && o.getComponent<Collider>() != nullptr;
}

}  // namespace

bool isReferenceCell(const SceneObject& cell) {
  const Vec3 p = cell.localPosition();
  return p.x * p.x + p.y * p.y + p.z * p.z < kReferenceCellTolerance2;
}

const SceneObject* referenceCell(const SceneObject& tile) {
  for (const SceneObject* cell : tile.children())
    if (isReferenceCell(*cell)) return cell;
  return nullptr;
}

LandingCheck checkLanding(const SceneObject& tile, const SceneObject& board,
                          const SceneObject& placed, float snapDistance) {
  LandingCheck check;
  const SceneObject* reference = referenceCell(tile);
  if (!reference) return check;
  const Vec2 from = reference->position().xy();

  // The board's cells, each looked up and placed once: a carried tile is checked in every
  // frame, and every cell of it is compared with every board cell.
  struct BoardCell {
    const SceneObject* cell;
    Vec2 at;
    float orientation;
  };
  std::vector<BoardCell> cells;
  cells.reserve(board.children().size());
  for (const SceneObject* cell : board.children())
    if (isBoardCell(*cell))
      cells.push_back({cell, cell->position().xy(), normalised(cell->localRotation())});

  // The nearest board cell of the reference cell's orientation within reach.
  const float orientation = normalised(reference->localRotation());
  const BoardCell* nearest = nullptr;
  float best = snapDistance * snapDistance;
  for (const BoardCell& b : cells) {
    if (b.orientation != orientation) continue;
    const float d = distanceSquared(b.at, from);
    if (d <= best) {
      best = d;
      nearest = &b;
    }
  }
  if (!nearest) return check;
  const Vec2 center = nearest->at;
  const Vec2 shift = center - from;
  check.place = Landing{ObjectRef(nearest->cell), center};
  check.shift = shift;

  std::vector<Vec2> covered;
  for (const SceneObject* other : placed.children()) {
    if (other == &tile || other->destroying()) continue;
    for (const SceneObject* cell : other->children()) covered.push_back(cell->position().xy());
  }
  const float same = kSamePlace * kSamePlace;
  for (const SceneObject* cell : tile.children()) {
    const Vec2 at = cell->position().xy() + shift;
    bool fits = false;
    for (const BoardCell& b : cells) {
      if (distanceSquared(b.at, at) < same) {
        fits = b.orientation == normalised(cell->localRotation());
        break;
      }
    }
    for (Vec2 c : covered)
      if (fits && distanceSquared(c, at) < same) fits = false;
    check.fits.push_back(fits);
  }
  return check;
}

bool LandingCheck::allFit() const {
  if (!place) return false;
  for (bool f : fits)
    if (!f) return false;
  return true;
}

}  // namespace trigon
