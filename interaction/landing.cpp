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

bool sameOrientation(float a, float b) {
  return normalised(a) == normalised(b);
}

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

  // The nearest board cell of the reference cell's orientation within reach.
  const SceneObject* nearest = nullptr;
  float best = snapDistance * snapDistance;
  for (const SceneObject* cell : board.children()) {
    if (!isBoardCell(*cell) || !sameOrientation(cell->localRotation(), reference->localRotation()))
      continue;
    const float d = distanceSquared(cell->position().xy(), from);
    if (d <= best) {
      best = d;
      nearest = cell;
    }
  }
  if (!nearest) return check;
  const Vec2 center = nearest->position().xy();
  const Vec2 shift = center - from;
  check.place = Landing{ObjectRef(nearest), center};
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
    for (const SceneObject* b : board.children()) {
      if (isBoardCell(*b) && distanceSquared(b->position().xy(), at) < same) {
        fits = sameOrientation(b->localRotation(), cell->localRotation());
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
