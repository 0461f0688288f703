// The boot scene's hand-over to the main scene.
#include "game/load_scene.h"

#include "platform/engine/engine.h"

namespace trigon {

void LoadScene::start() {
  invokeLater(delay, [this] { Load(); });
}

void LoadScene::Load() {
  engine().loadScene(mainScene);
}

}  // namespace trigon
