// The boot scene (build index 0): a short splash with the game's name, the sound player that
// lives for the whole run, and the hand-over to the main scene after 0.5 s.
#pragma once
#include "platform/scene/scene.h"

namespace trigon {
void buildBootScene(Scene& scene);
// The one sound player, kept across scene loads; built by the boot scene, or by whichever
// scene comes first when the boot scene is skipped.
void ensureSoundPlayer(Scene& scene);
}  // namespace trigon
