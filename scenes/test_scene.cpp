// The drawing check scene.
#include "scenes/test_scene.h"

#include "level/puzzle/palette.h"
#include "platform/draw/picture.h"
#include "scenes/board_templates.h"

namespace trigon {

void buildDrawingTestScene(Scene& scene) {
  SceneObject& root = scene.create("DrawingTest");
  // A row of triangles in the tile colours, alternately upright and turned, edge to edge.
  for (int i = 0; i < 8; ++i) {
    SceneObject& t = scene.create("Triangle" + std::to_string(i), &root);
    t.setLocalPosition({-2.1f + 0.6f * float(i), 1.0f, 0});
    t.setLocalRotation(i % 2 ? 180.0f : 0.0f);
    t.setLocalScale({2, 2, 1});
    const Color c = Color::rgb(puzzle::tileColour(i + 1));
    auto& p = t.addComponent<Picture>(cellTriangle(), c);
    p.edgeColor = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1};
    p.edgeWidth = 0.02f;
  }
  // A half-transparent shape over the row shows the blending.
  SceneObject& veil = scene.create("Veil", &root);
  veil.setLocalPosition({0, 1.0f, 0});
  auto& v =
      veil.addComponent<Picture>(Picture::roundedRect(5.4f, 0.4f, 0.2f), Color{1, 1, 1, 0.35f});
  v.order = 1;
  SceneObject& label = scene.create("Label", &root);
  label.setLocalPosition({0, -300, 0});
  auto& l = label.addComponent<TextLabel>("Trigon drawing check", 72, Color{1, 1, 1, 1});
  l.layer = Layer::Ui;
  l.bold = true;
}

}  // namespace trigon
