// iconmaker: draws the desktop icon (the game's mark on a rounded tile) as PNG files, one per
// size, so that no picture has to be kept in the repository. With --maskable it draws the web
// app's maskable icon instead (the tile's colour to every edge, the mark in the middle 80 %).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "artwork/app_icon.h"
#include "platform/native/cairo_canvas.h"

int main(int argc, char** argv) {
  const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
  const int first = maskable ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr,
                 "usage: iconmaker [--maskable] OUTDIR SIZE...\n"
                 "writes OUTDIR/<SIZE>x<SIZE>/apps/trigon.png for every size\n");
    return 2;
  }
  const std::filesystem::path out = argv[first];
  for (int i = first + 1; i < argc; ++i) {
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
    trigon::drawAppIcon(canvas, size, maskable);
    if (!canvas.writePng((dir / "trigon.png").string())) {
      std::fprintf(stderr, "iconmaker: cannot write %s\n", (dir / "trigon.png").c_str());
      return 1;
    }
  }
  return 0;
}
