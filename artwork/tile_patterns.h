// An optional mark on each tile colour (one dot, two dots, a bar, a ring …) for players who
// tell colours apart with difficulty. The choice is the preference "TilePatterns" (1: shown).
#pragma once
#include <vector>

#include "platform/facilities/uses.h"
#include "platform/math/vec.h"

namespace trigon {

class PreferenceStore;
class Scene;
class SceneObject;

// Adds to every colour variant of a cell template (children "Colour1" …) a hidden child
// "Pattern" with that colour's mark; `tri` is the cell's triangle.
void addColourPatterns(Scene& scene, SceneObject& cell, const std::vector<Vec2>& tri);

class TilePatterns : public ComponentOf<TilePatterns> {
 public:
  TRIGON_COMPONENT(TilePatterns)
  using Facilities = Uses<PreferenceStore>;
  static constexpr const char* kPreference = "TilePatterns";

  ObjectRef cellTemplate;             // new tiles are copies of it: they take the choice
  std::vector<ObjectRef> containers;  // where tiles live: the tray, the board
  ObjectRef switchLabel;              // the caption of the switch, which says the choice

  void start() override;
  // Flips the choice, stores it and shows it on every tile.
  void toggle();
  bool shown() const { return shown_; }

 private:
  void apply();
  bool shown_ = false;
};

}  // namespace trigon
