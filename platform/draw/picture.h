// Things that draw: filled polygons (pictures) and text labels, in draw layers with an
// integer order. The world layer uses the camera's world units; the others the UI canvas.
#pragma once
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/icon.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace trigon {

class Camera;

// Drawn bottom to top: backdrop (game backgrounds), world (board and tiles), UI, overlay.
enum class Layer { Backdrop = 0, World = 1, Ui = 2, Overlay = 3 };

inline bool usesCanvasUnits(Layer l) {
  return l != Layer::World;
}

struct DrawContext {
  draw::Canvas& canvas;
  const Camera& camera;
  Affine2 toPixels;  // the drawable's local space to screen pixels
  float pixelScale;  // pixels per local unit (average of the axes)
  Vec2 px(Vec2 local) const { return toPixels.apply(local); }
};

class Drawable : public ComponentKind<Drawable> {
 public:
  Layer layer = Layer::World;
  // Within a layer a higher order draws above a lower one; equal orders draw in tree order.
  int order = 0;
  virtual void draw(DrawContext& ctx) = 0;
};

class Picture : public ComponentOf<Picture, Drawable> {
 public:
  TRIGON_COMPONENT(Picture)
  Picture() = default;
  Picture(std::vector<Vec2> points, Color color) : points(std::move(points)), color(color) {}

  std::vector<Vec2> points;  // a simple polygon in local units
  Color color{};
  Color edgeColor{0, 0, 0, 0};
  float edgeWidth = 0;  // in local units; 0: no edge
  // A lighter inset copy of the polygon (0: none; 0.3: inset by 30 % towards the centre)
  // that gives flat cells a soft raised look; it follows the colour, alpha included.
  float bevel = 0;

  void draw(DrawContext& ctx) override;

  static std::vector<Vec2> rect(float w, float h, Vec2 center = {});
  static std::vector<Vec2> roundedRect(float w, float h, float radius, Vec2 center = {},
                                       int segments = 6);
  static std::vector<Vec2> circle(float radius, Vec2 center = {}, int segments = 32);
};

class TextLabel : public ComponentOf<TextLabel, Drawable> {
 public:
  TRIGON_COMPONENT(TextLabel)
  TextLabel() = default;
  explicit TextLabel(std::string text, float size = 48, Color color = {})
      : text(std::move(text)), size(size), color(color) {}

  std::string text;
  float size = 48;  // em size in local units
  Color color{};
  draw::HAlign align = draw::HAlign::Center;
  bool bold = false;
  Vec2 offset{};  // anchor in local units
  // The widest the text may be, in local units (0: no limit); a longer text is drawn smaller,
  // so a caption never runs into a button's icon or past its end.
  float maxWidth = 0;

  void draw(DrawContext& ctx) override;
};

// A vector icon drawn into a box of `size` local units centred on the object.
class IconView : public ComponentOf<IconView, Drawable> {
 public:
  TRIGON_COMPONENT(IconView)
  IconView() = default;
  IconView(draw::Icon icon, Vec2 size, Color color)
      : icon(std::move(icon)), size(size), color(color) {}
  draw::Icon icon;
  Vec2 size{100, 100};
  Color color{};
  void draw(DrawContext& ctx) override;
};

// Clips the drawing of this object's descendants to a rectangle in its local units.
class ClipRect : public ComponentOf<ClipRect, Component> {
 public:
  TRIGON_COMPONENT(ClipRect)
  ClipRect() = default;
  ClipRect(float w, float h, Vec2 center = {}) : width(w), height(h), center(center) {}
  float width = 0, height = 0;
  Vec2 center{};
  // The layer whose units the object's position is in: the canvas (UI) or the world.
  Layer layer = Layer::Ui;
  // Children drawn without this clip (a tile carried out of a clipped tray).
  std::vector<ObjectRef> unclipped;
};

}  // namespace trigon
