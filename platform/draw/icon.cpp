// Drawing an icon's parts into a rectangle.
#include "platform/draw/icon.h"

#include <algorithm>

#include "platform/draw/point_scratch.h"

namespace trigon::draw {

// Scales each part from the unit box to pixels, recolours it and draws it in list order, so later
// parts cover earlier ones.
Color tinted(Color base, float tint) {
  const float t = std::clamp(tint, -1.0f, 1.0f);
  // The sign picks white or black, the size how far: tint -0.25 takes a channel of 0.8 to 0.6.
  const float target = t > 0 ? 1.0f : 0.0f, k = t > 0 ? t : -t;
  auto mix = [&](float v) { return v + (target - v) * k; };
  return {mix(base.r), mix(base.g), mix(base.b), base.a};
}

void drawIcon(Canvas& canvas, const Icon& icon, RectPx rect, Color color) {
  const float size = std::min(rect.w, rect.h);
  const Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  // Each part overwrites this buffer, so a canvas must not keep the span after its call returns.
  std::vector<Vec2>& px = pointScratch(0);
  for (const IconPart& part : icon) {
    px.resize(part.points.size());
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = centre + part.points[i] * size;
    const Color c = tinted(color, part.tint);
    if (part.filled) {
      canvas.fillPolygon(px, c);
    } else {
      canvas.strokePolygon(px, c, part.strokeWidth * size, true);
    }
  }
}

}  // namespace trigon::draw
