// A small scene for checking a host's drawing: coloured triangles, an outline and a label.
#pragma once
#include "platform/scene/scene.h"

namespace trigon {
inline constexpr int kDrawingTestScene = 9;
void buildDrawingTestScene(Scene& scene);
}  // namespace trigon
