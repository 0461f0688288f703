// Tile colour patterns: the marks and the switch.
#include "artwork/tile_patterns.h"

#include <cmath>
#include <string>

#include "platform/draw/picture.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"

namespace trigon {
namespace {

// Gives each colour variant of a tile a mark and switches all marks together. addColourPatterns()
// hangs a hidden child named "Pattern" under each variant that has a Picture; TilePatterns later
// finds these children by that name alone, so both sides must keep it. The choice runs from the
// stored preference into shown_, and apply() carries it to the template, the tiles and the
// caption.
constexpr float kDot = 0.045f;

std::vector<Vec2> bar(Vec2 c, float w, float h) {
  return Picture::rect(w, h, c);
}

// The mark of colour k (1..8) around the cell's centroid `c`.
std::vector<std::vector<Vec2>> markOf(int k, Vec2 c) {
  switch (k) {
    case 1:
      return {Picture::circle(kDot, c, 12)};
    case 2:
      return {Picture::circle(kDot, c + Vec2{-0.07f, 0}, 12),
              Picture::circle(kDot, c + Vec2{0.07f, 0}, 12)};
    case 3:
      return {bar(c, 0.22f, 0.05f)};
    case 4:
      // addColourPatterns() tests for 4 as well, to draw an edge and no fill; renumbering the ring
      // means changing both places.
      return {Picture::circle(0.07f, c, 16)};  // drawn as a ring
    case 5:
      return {bar(c + Vec2{0, 0.02f}, 0.05f, 0.2f)};
    case 6:
      return {{c + Vec2{-0.08f, 0.05f}, c + Vec2{0.08f, 0.05f}, c + Vec2{0, -0.07f}}};
    case 7:
      return {Picture::circle(kDot * 0.8f, c + Vec2{-0.085f, -0.02f}, 10),
              Picture::circle(kDot * 0.8f, c + Vec2{0, -0.02f}, 10),
              Picture::circle(kDot * 0.8f, c + Vec2{0.085f, -0.02f}, 10)};
    // Colour 8 and any number outside 1 to 7 get a plus sign.
    default:
      return {bar(c, 0.2f, 0.045f), bar(c, 0.045f, 0.2f)};
  }
}

void eachPattern(SceneObject& o, bool on) {
  if (o.name() == "Pattern") {
    if (o.activeSelf() != on) o.setActive(on);
    // The search stops here; nothing below a pattern is visited.
    return;
  }
  for (SceneObject* c : o.children()) eachPattern(*c, on);
}

}  // namespace

void addColourPatterns(Scene& scene, SceneObject& cell, const std::vector<Vec2>& tri) {
  Vec2 c{};
  // The centroid is the mean of the corners. An empty `tri` skips the loop and leaves the origin.
  for (Vec2 p : tri) c = c + p * (1.0f / float(tri.size()));
  // The colour number is the child's position, so a child without a Picture still uses up its
  // number.
  for (int k = 1; k <= cell.childCount(); ++k) {
    SceneObject& variant = cell.child(k - 1);
    const Picture* face = variant.getComponent<Picture>();
    if (!face) continue;
    SceneObject& pattern = scene.create("Pattern", &variant);
    // Dark marks on light colours, light ones on dark colours.
    const Color base = face->color;
    // Green (0, 1, 0) gives 0.715 and gets dark ink; blue (0, 0, 1) gives 0.072 and gets light
    // ink.
    const float luma = 0.2126f * base.r + 0.7152f * base.g + 0.0722f * base.b;
    const Color ink =
        luma > 0.45f ? mix(base, Color{0, 0, 0, 1}, 0.62f) : mix(base, Color{1, 1, 1, 1}, 0.75f);
    for (auto& shape : markOf(k, c)) {
      auto& p = pattern.addComponent<Picture>(shape, k == 4 ? ink.withAlpha(0) : ink);
      p.order = face->order;
      if (k == 4) {
        p.edgeColor = ink;
        p.edgeWidth = 0.03f;
      }
    }
    pattern.setActive(false);
  }
}

void TilePatterns::start() {
  // Any stored value other than 1 counts as hidden.
  shown_ = use<PreferenceStore>().getInt(kPreference) == 1;
  apply();
}

void TilePatterns::toggle() {
  shown_ = !shown_;
  use<PreferenceStore>().setInt(kPreference, shown_ ? 1 : 0);
  apply();
}

void TilePatterns::apply() {
  if (SceneObject* t = cellTemplate.get()) eachPattern(*t, shown_);
  for (ObjectRef& c : containers)
    if (SceneObject* o = c.get()) eachPattern(*o, shown_);
  if (SceneObject* l = switchLabel.get())
    if (auto* text = l->getComponent<TextLabel>())
      text->text = shown_ ? "Patterns on" : "Patterns off";
}

}  // namespace trigon
