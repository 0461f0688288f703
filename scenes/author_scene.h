// The authoring scene (build index 2): any level's board on screen, stepping through the levels
// and the solution recorder with its controls.
#pragma once
#include "platform/scene/scene.h"

namespace trigon {

inline constexpr int kAuthorScene = 2;

// Opens on the board of `startLevel`.
void buildAuthorScene(Scene& scene, int startLevel);

// The recorder's marker template: one shrunken triangle per tile colour, child k - 1 showing
// colour k, drawn above the board cells.
SceneObject& makeMarkerTemplate(Scene& scene);

}  // namespace trigon
