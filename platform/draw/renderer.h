// Draws a scene: every shown drawable, sorted by layer, order and tree order, with the clips
// of its ancestors.
#pragma once
#include "platform/draw/canvas.h"

namespace trigon {
class Scene;
class Camera;
namespace draw {
void renderScene(const Scene& scene, const Camera& camera, Canvas& canvas, Color clearColour);
}  // namespace draw
}  // namespace trigon
