// Draws a scene: every shown drawable, sorted by layer, order and tree order, with the clips
// of its ancestors.
#pragma once

namespace trigon {
class Scene;
class Camera;
namespace draw {
class Canvas;
void renderScene(const Scene& scene, const Camera& camera, Canvas& canvas);
}  // namespace draw
}  // namespace trigon
