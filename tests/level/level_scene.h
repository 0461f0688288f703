// A scene with only the level machinery: the board and tile builder at its own default settings
// with the game's templates, the layout and solution loaders, a board and a tray.
#pragma once
#include <string>

#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "level/tile_placement.h"
#include "scenes/board_templates.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {

// The two-row example board and the two tiles that cover it.
inline constexpr const char* kExampleLevels = R"({"1":[[-2,-1,0,1],[-1,0,1,2,3]]})";
inline constexpr const char* kExampleSolutions =
    R"([{"levelNo":1,"Tiles":[{"color":1,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":0.0,"coord":[[0,1,2],[1]]},)"
    R"({"color":2,"HintXPos":-2.0,"HintYPos":0.0,"InitRot":180.0,"coord":[[0],[-1,0,1,2]]}]}])";

class LevelScene : public EngineFixture {
 protected:
  // Builds the scene with these resources (nullptr: the resource is missing) and runs the first
  // frame, in which the solution table is loaded.
  void build(const char* levels = kExampleLevels, const char* solutions = kExampleSolutions) {
    if (levels) levelsText_ = levels, engine.resources().addEmbedded("Levels", levelsText_);
    if (solutions)
      solutionsText_ = solutions, engine.resources().addEmbedded("SolutionData", solutionsText_);
    load([this](Scene& s) {
      SceneObject& systems = s.create("Systems");
      placement = &systems.addComponent<TilePlacement>();
      addPlacementTemplates(s, *placement);
      board = &s.create("Board");
      tray = &s.create("Tray");
      levelGen = &systems.addComponent<LevelsGenerator>();
      levelGen->placement = *placement;
      levelGen->GridBackground = *board;
      solution = &systems.addComponent<SolutionGenerator>();
      solution->tilePlacement = *placement;
      solution->placement = *placement;
      solution->TilesBackground = *tray;
    });
    frames(1);
  }

  // Runs `fn` at a call boundary of the scene, as a control or the engine would.
  bool call(const std::function<void()>& fn) { return scene().guard(nullptr, "test call", fn); }

  int liveChildren(const SceneObject& parent) const {
    int n = 0;
    for (SceneObject* c : parent.children()) n += c->destroying() ? 0 : 1;
    return n;
  }

  Ref<TilePlacement> placement;
  Ref<LevelsGenerator> levelGen;
  Ref<SolutionGenerator> solution;
  ObjectRef board;
  ObjectRef tray;

 private:
  std::string levelsText_, solutionsText_;
};

}  // namespace trigon::testing
