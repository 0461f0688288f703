// iconmaker: draws the desktop icon (the game's mark on a rounded tile) as PNG files, one per
// size, so that no picture has to be kept in the repository.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw/cairo_canvas.h"
#include "platform/draw/shapes.h"
#include "scenes/game_mark.h"

namespace trigon {
namespace {

constexpr Color kTileTop = Color::rgb(0x4b3fb8);
constexpr Color kTileBottom = Color::rgb(0x1e1a5c);

Color scaled(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
Color towardsWhite(Color c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void drawIcon(draw::CairoCanvas& canvas, int size) {
  const float s = float(size);
  canvas.clear(Color{0, 0, 0, 0});
  // The tile: a darker rim below a lighter face, so it sits on the desktop like a game piece.
  const float inset = s * 0.04f, radius = s * 0.2f;
  canvas.fillPolygon(draw::roundedRect(inset, inset, s - 2 * inset, s - 2 * inset, radius),
                     kTileBottom);
  canvas.fillPolygon(
      draw::roundedRect(inset, inset, s - 2 * inset, s - 2 * inset - s * 0.05f, radius), kTileTop);

  // The mark, centred on the face; canvas pixels run y down, the mark's corners y up.
  const float side = s * 0.7f;
  const Vec2 centre{s / 2, s / 2 - s * 0.02f};
  for (const mark::MarkCell& cell : mark::markCells(side)) {
    std::vector<Vec2> px;
    Vec2 mid{};
    for (Vec2 p : cell.corners) {
      px.push_back({centre.x + p.x, centre.y - p.y});
      mid = mid + px.back();
    }
    mid = mid * (1.0f / 3.0f);
    const Color c = Color::rgb(cell.colour);
    canvas.fillPolygon(px, c);
    std::vector<Vec2> inner;
    for (Vec2 p : px) inner.push_back(mid + (p - mid) * 0.55f);
    canvas.fillPolygon(inner, towardsWhite(c, 0.25f));
    canvas.strokePolygon(px, scaled(c, 0.55f), std::max(1.0f, s / 64.0f), true);
  }
}

}  // namespace
}  // namespace trigon

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: iconmaker OUTDIR SIZE...\n"
                 "writes OUTDIR/<SIZE>x<SIZE>/apps/trigon.png for every size\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long parsed = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || parsed < 16 || parsed > 1024) {
      std::fprintf(stderr, "iconmaker: bad size '%s' (16 to 1024)\n", argv[i]);
      return 2;
    }
    const int size = int(parsed);
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out / dim / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    trigon::draw::CairoCanvas canvas(size, size);
    trigon::drawIcon(canvas, size);
    if (!canvas.writePng((dir / "trigon.png").string())) {
      std::fprintf(stderr, "iconmaker: cannot write %s\n", (dir / "trigon.png").c_str());
      return 1;
    }
  }
  return 0;
}
