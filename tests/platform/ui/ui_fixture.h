// An engine with the UI installed and a pointer driven in canvas units.
#pragma once
#include "platform/draw/picture.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_size.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace trigon::testing {

class UiFixture : public EngineFixture {
 protected:
  UiFixture() { UiSystem::install(engine); }

  Vec2 px(Vec2 canvas) { return engine.camera().canvasToScreen(canvas); }
  void down(Vec2 canvas) {
    engine.pointer().press(px(canvas));
    frames(1);
  }
  void moveTo(Vec2 canvas) {
    engine.pointer().move(px(canvas));
    frames(1);
  }
  void up(Vec2 canvas) {
    engine.pointer().release(px(canvas));
    frames(1);
  }
  void tap(Vec2 canvas) {
    down(canvas);
    up(canvas);
  }
  // Moves in even steps, one frame each, as a finger does.
  void dragPath(Vec2 from, Vec2 to, int steps) {
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)));
  }

  // A button with a face picture and a press counter.
  Button& makeButton(const std::string& name, Vec2 at, SceneObject* parent = nullptr,
                     int* presses = nullptr) {
    SceneObject& o = scene().create(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    auto& b = o.addComponent<Button>(Vec2{200, 120});
    SceneObject& face = scene().create("Face", &o);
    face.addComponent<Picture>(Picture::rect(200, 120), Color{}).layer = Layer::Ui;
    if (presses) b.addListener([presses] { ++*presses; });
    return b;
  }
};

}  // namespace trigon::testing
