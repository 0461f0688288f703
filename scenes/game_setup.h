// Everything the game registers with an engine: its resources, its scenes and the camera.
#pragma once
#include <string>

namespace trigon {

class Engine;

struct GameSetup {
  std::string resourcesDir;  // empty: the levels built into the game
  int startLevel = 0;        // open straight into this level
  bool author = false;       // the authoring scene instead of the game
  bool drawingTest = false;  // the small drawing check scene instead of the game
};

// Registers scenes 0 (boot), 1 (main) and 2 (authoring) and the UI system.
void setupGame(Engine& engine, const GameSetup& setup);
// Loads the first scene: the boot scene, or the authoring scene.
void startGame(Engine& engine, const GameSetup& setup);

}  // namespace trigon
