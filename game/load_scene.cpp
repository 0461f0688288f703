// The boot scene's hand-over to the main scene.
#include "game/load_scene.h"

namespace trigon {

void LoadScene::start() {
  invokeLater(delay, [this] { Load(); });
}

void LoadScene::Load() {
  use<SceneLoading>().loadScene(mainScene);
}

}  // namespace trigon
