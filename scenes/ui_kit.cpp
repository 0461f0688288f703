// The look shared by every screen.
#include "scenes/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "artwork/game_mark.h"
#include "platform/ui/button.h"

namespace trigon::ui {

namespace colours {
// Works out the contrast ratio of the face against white and against kInk and returns the higher,
// with a tie going to white. Alpha plays no part. For kAccent (0xffb930) the luminance is about
// 0.56, which gives roughly 1.7 against white and 9 against kInk, so the ink is dark.
Color inkOn(Color face) {
  // Turns an sRGB channel in 0..1 into linear light. The luminance weights below hold only for
  // linear values, so they must not be applied to the raw channels.
  auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  auto luminance = [&](Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float f = luminance(face);
  // White has luminance 1, so the lighter side of this ratio is always 1 + 0.05.
  const float onWhite = 1.05f / (f + 0.05f);
  const float ink = luminance(kInk);
  // The larger luminance goes on top, which keeps the ratio at 1 or more even for a face darker
  // than kInk.
  const float onInk = (std::max(f, ink) + 0.05f) / (std::min(f, ink) + 0.05f);
  return onWhite >= onInk ? kText : kInk;
}
}  // namespace colours

SceneObject& object(Scene& scene, SceneObject* parent, std::string name, Vec2 pos) {
  SceneObject& o = scene.create(std::move(name), parent);
  o.setLocalPosition({pos.x, pos.y, 0});
  return o;
}

// Returns the face, not the shadow. Both pictures carry the same order and differ only in being
// added one after the other, so the shadow has to stay first.
Picture& panel(SceneObject& o, Vec2 size, Color color, float radius, int order, bool shadow) {
  if (shadow) {
    auto& s = o.addComponent<Picture>(Picture::roundedRect(size.x, size.y, radius, {0, -10}),
                                      colours::kShadow);
    s.layer = Layer::Ui;
    s.order = order;
  }
  auto& p = o.addComponent<Picture>(Picture::roundedRect(size.x, size.y, radius), color);
  p.layer = Layer::Ui;
  p.order = order;
  return p;
}

// Hands the label back so that a caller can go on setting it up, as textButton does with maxWidth.
TextLabel& label(SceneObject& o, std::string text, float size, Color color, bool bold, int order) {
  auto& l = o.addComponent<TextLabel>(std::move(text), size, color);
  l.bold = bold;
  l.layer = Layer::Ui;
  l.order = order;
  return l;
}

// Stacks shadow, rim and face at `order` and puts the icon at `order + 1`, so anything meant to
// lie over the button needs a higher order than that.
SceneObject& iconButton(Scene& scene, SceneObject* parent, std::string name, Vec2 pos,
                        draw::IconId icon, float diameter, Color face,
                        std::function<void()> onPress, int order) {
  SceneObject& b = object(scene, parent, std::move(name), pos);
  auto& shadow = b.addComponent<Picture>(Picture::circle(diameter / 2, {0, -8}), colours::kShadow);
  shadow.layer = Layer::Ui;
  shadow.order = order;
  auto& rim =
      b.addComponent<Picture>(Picture::circle(diameter / 2), mix(face, {0, 0, 0, 1}, 0.25f));
  rim.layer = Layer::Ui;
  rim.order = order;
  // Six units smaller and raised by four, the face leaves 2 units of rim at the top and 10 at the
  // bottom, which makes the button look raised.
  auto& top = b.addComponent<Picture>(Picture::circle(diameter / 2 - 6, {0, 4}), face);
  top.layer = Layer::Ui;
  top.order = order;
  auto& iv = b.addComponent<IconView>(
      draw::makeIcon(icon), Vec2{diameter * 0.56f, diameter * 0.56f}, colours::inkOn(face));
  iv.layer = Layer::Ui;
  iv.order = order + 1;
  auto& button = b.addComponent<Button>(Vec2{diameter, diameter});
  // Calling an empty std::function throws, so one is never added as a listener.
  if (onPress) button.addListener(std::move(onPress));
  return b;
}

// Both faces lie at the same spot and are left active here. "On" must be created first, because
// the faces are told apart by child index. Each button gets its own copy of `onPress`.
SceneObject& soundSwitch(Scene& scene, SceneObject* parent, std::string name, Vec2 pos,
                         float diameter, const std::function<void()>& onPress) {
  SceneObject& sound = object(scene, parent, std::move(name), pos);
  iconButton(scene, &sound, "On", {}, draw::IconId::SoundOn, diameter, colours::kButton, onPress);
  iconButton(scene, &sound, "Off", {}, draw::IconId::SoundOff, diameter, colours::kButtonDark,
             onPress);
  return sound;
}

// The height sets the corner radius, caption size and icon size; the width only adds room for the
// caption. Face parts lie at `order`, caption and icon at `order + 2`. A negative `icon` means
// none.
SceneObject& textButton(Scene& scene, SceneObject* parent, std::string name, Vec2 pos, Vec2 size,
                        std::string caption, Color face, std::function<void()> onPress, int icon,
                        int order) {
  SceneObject& b = object(scene, parent, std::move(name), pos);
  const float r = size.y / 2;
  auto& shadow =
      b.addComponent<Picture>(Picture::roundedRect(size.x, size.y, r, {0, -10}), colours::kShadow);
  shadow.layer = Layer::Ui;
  shadow.order = order;
  auto& rim = b.addComponent<Picture>(Picture::roundedRect(size.x, size.y, r),
                                      mix(face, {0, 0, 0, 1}, 0.25f));
  rim.layer = Layer::Ui;
  rim.order = order;
  // Leaves 5 units of rim at each side, 2 at the top and 12 at the bottom.
  auto& top =
      b.addComponent<Picture>(Picture::roundedRect(size.x - 10, size.y - 14, r - 6, {0, 5}), face);
  top.layer = Layer::Ui;
  top.order = order;
  // The icon sits in the left rounded end; the caption is centred in the room right of it and
  // drawn smaller where a long word would not fit there.
  const float iconX = -size.x / 2 + size.y * 0.5f;
  // For a 580 x 190 button with an icon, iconX is -195, the caption runs from -119 to 242.5, and
  // so it is centred at 61.75 with 361.5 units of room. Without an icon it runs from -242.5 to
  // 242.5 and is centred on the button.
  const float captionLeft = icon >= 0 ? iconX + size.y * 0.4f : -size.x / 2 + size.y * 0.25f;
  const float captionRight = size.x / 2 - size.y * 0.25f;
  SceneObject& text = object(scene, &b, "Caption", {(captionLeft + captionRight) / 2, 4});
  // The label is made even for an empty caption: the settings rows pass "" and then look the label
  // up among the button's children to fill it later.
  label(text, std::move(caption), size.y * 0.42f, colours::inkOn(face), true, order + 2).maxWidth =
      captionRight - captionLeft;
  if (icon >= 0) {
    SceneObject& ic = object(scene, &b, "Icon", {iconX, 4});
    auto& iv =
        ic.addComponent<IconView>(draw::makeIcon(draw::IconId(icon)),
                                  Vec2{size.y * 0.55f, size.y * 0.55f}, colours::inkOn(face));
    iv.layer = Layer::Ui;
    iv.order = order + 2;
  }
  auto& button = b.addComponent<Button>(size);
  if (onPress) button.addListener(std::move(onPress));
  return b;
}

// Adds one picture per cell to `o` itself rather than to child objects, each edged in a darker
// shade of its own colour.
void gameMark(SceneObject& o, float side, float edgeWidth, int order) {
  for (const mark::MarkCell& cell : mark::markCells(side)) {
    const Color c = Color::rgb(cell.colour);
    auto& p =
        o.addComponent<Picture>(std::vector<Vec2>(cell.corners.begin(), cell.corners.end()), c);
    p.layer = Layer::Ui;
    p.order = order;
    p.bevel = 0.42f;
    p.edgeColor = {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
    p.edgeWidth = edgeWidth;
  }
}

void backdrop(SceneObject& o, Color top, Color bottom, Color shapes, unsigned seed) {
  // Bands from the bottom up; the picture reaches far past the reference canvas so that wide
  // and tall windows are filled too. Each band reaches under the next by more than a pixel of
  // the smallest window: where two smoothed edges met, the darker clear colour showed through
  // both in a thin line.
  constexpr int kBands = 24;
  constexpr float kHeight = 1920, kWidth = 6000, kOverlap = 8;
  for (int i = 0; i < kBands; ++i) {
    const float y0 = -kHeight / 2 + kHeight * float(i) / kBands;
    // A band is 80 units high plus the overlap: band 0 ends at -872 while band 1 already starts at
    // -880.
    const float h = kHeight / kBands + kOverlap;
    std::vector<Vec2> band = {
        {-kWidth / 2, y0}, {kWidth / 2, y0}, {kWidth / 2, y0 + h}, {-kWidth / 2, y0 + h}};
    // The outermost bands are stretched to 4000 units from the centre, so tall windows get the end
    // colours.
    if (i == 0) band[0].y = band[1].y = -4000;
    if (i == kBands - 1) band[2].y = band[3].y = 4000;
    // Dividing by kBands - 1 lets the last band reach `top` exactly.
    auto& p = o.addComponent<Picture>(band, mix(bottom, top, float(i) / (kBands - 1)));
    p.layer = Layer::Backdrop;
  }
  // A wide soft glow behind the upper middle, where the title and the board stand.
  for (int k = 0; k < 6; ++k) {
    // Radii shrink from 860 to 310 around one centre, so the faint discs add up towards the middle
    // and fade outwards in steps.
    auto& glow = o.addComponent<Picture>(Picture::circle(860 - 110 * float(k), {0, 420}, 64),
                                         shapes.withAlpha(0.018f));
    glow.layer = Layer::Backdrop;
    glow.order = 1;
  }
  // The seed fixes the layout, so one build draws the same shapes each time. Every triangle takes
  // its values in the order x, y, size, alpha; another draw in between would move all the later
  // ones.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(-2600, 2600), y(-1100, 1100), r(40, 180), a(0.04f, 0.10f);
  for (int i = 0; i < 36; ++i) {
    // Soft floating triangles, the game's own motif.
    const Vec2 c{x(rng), y(rng)};
    const float s = r(rng);
    const bool up = i % 2 == 0;
    std::vector<Vec2> tri =
        up ? std::vector<Vec2>{{c.x - s, c.y - s * 0.8f},
                               {c.x + s, c.y - s * 0.8f},
                               {c.x, c.y + s * 0.8f}}
           : std::vector<Vec2>{
                 {c.x - s, c.y + s * 0.8f}, {c.x, c.y - s * 0.8f}, {c.x + s, c.y + s * 0.8f}};
    auto& p = o.addComponent<Picture>(tri, shapes.withAlpha(a(rng)));
    p.layer = Layer::Backdrop;
    p.order = 1;
  }
}

}  // namespace trigon::ui
